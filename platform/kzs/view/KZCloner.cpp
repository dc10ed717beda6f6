#include "kzs/view/KZCloner.h"

#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"

namespace {

// Draws the node unscaled with its content's bottom left corner on the target's origin,
// then puts it back where it was.
void visitAtOrigin(engine::Node* node) {
    const engine::Vec2 position = node->getPosition();
    const float scaleX = node->getScaleX(), scaleY = node->getScaleY();
    node->setScale(1.0f);
    node->setPosition(node->isIgnoreAnchorPointForPosition() ? engine::Vec2::ZERO
                                                             : node->getAnchorPointInPoints());
    node->visit();
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
    node->setPosition(position);
}

}  // namespace

engine::Texture2D* KZCloner::createTextureForNode(engine::Node* node) {
    if (!node) return nullptr;
    const engine::Size size = node->getContentSize();
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return nullptr;
    target->beginWithClear(0, 0, 0, 0);
    visitAtOrigin(node);
    target->end();
    return target->getSprite()->getTexture();
}
