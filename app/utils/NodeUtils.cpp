/*
 * Measures, draws and searches trees of engine nodes. getLayerRect joins the boxes of a node's
 * visible children, and visitLayerOnTexture draws a node with its scale and position changed just
 * for the visit. getChildByTag checks the direct children first and leaves deeper levels to
 * getLayerByTag, which descends through Layer nodes alone.
 */
#include "app/utils/NodeUtils.h"

#include <algorithm>

#include "app/utils/QXDirector.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"

engine::Rect getLayerRect(const engine::Node* node) {
    if (!node) return engine::Rect::ZERO;
    const CQXSize window = QXDirector::sharedDirector()->getWinSize();
    float minX = window.width, minY = window.height, maxX = 0, maxY = 0;
    bool anyVisible = false;
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        anyVisible = true;
        const engine::Rect box = child->getBoundingBox();
        minX = std::min(minX, box.getMinX());
        minY = std::min(minY, box.getMinY());
        // In a window 800 wide, children spanning 100 to 300 and 500 to 900 give x 100 and width
        // 200, because the second one reaches past the edge.
        if (box.getMaxX() <= window.width) maxX = std::max(maxX, box.getMaxX());
        if (box.getMaxY() <= window.height) maxY = std::max(maxY, box.getMaxY());
    }
    if (!anyVisible) return engine::Rect::ZERO;
    // Children past the window's edge count for no maximum: a size below zero is taken as zero.
    return engine::Rect(minX, minY, std::max(0.f, maxX - minX), std::max(0.f, maxY - minY));
}

void visitLayerOnTexture(engine::RenderTexture*, engine::Node* node, bool resetScale, bool moveToOrigin,
                         const engine::Rect* rect) {
    if (!node) return;
    // Saved per axis, because setScale overwrites both with one value.
    const float scaleX = node->getScaleX(), scaleY = node->getScaleY();
    const engine::Vec2 position = node->getPosition();
    if (resetScale) node->setScale(1.0f);
    // Moves the rectangle's corner to the origin: a rect at (50, 20) puts the node at (-50, -20).
    if (moveToOrigin) node->setPosition(rect ? -rect->origin : engine::Vec2::ZERO);
    node->visit();
    if (resetScale) {
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
    }
    if (moveToOrigin) node->setPosition(position);
}

engine::Node* getLayerByTag(const engine::Node* node, int tag) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (!dynamic_cast<engine::Layer*>(child)) continue;
        // The layer's own tag is not compared here, as getChildByTag has already checked the first
        // level. Its direct children come before anything deeper.
        if (engine::Node* found = child->getChildByTag(tag)) return found;
        if (engine::Node* found = getLayerByTag(child, tag)) return found;
    }
    return nullptr;
}

engine::Node* getChildByTag(int tag, const engine::Node* scene) {
    if (tag < 0) return nullptr;
    // Without a scene the search starts at the main layer, which may be missing too.
    if (!scene) scene = QXDirector::sharedDirector()->getMainLayer();
    if (!scene) return nullptr;
    if (engine::Node* child = scene->getChildByTag(tag)) return child;
    return getLayerByTag(scene, tag);
}
