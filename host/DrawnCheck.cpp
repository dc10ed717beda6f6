/*
 * Judges from the scene tree alone, without reading the screen, whether a node would be seen. The
 * tree is flattened by collect into a list of the nodes that paint, in drawing order, each marked
 * as lying under the checked node or not. The marked entries give the area drawn, which has to lie
 * on the screen. The entries after the last marked one are the candidates for hiding it, and they
 * are tested at a single point, the middle of that area. The first test that fails gives the
 * reason returned.
 */
#include "host/DrawnCheck.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/base/BlendFunc.h"
#include "engine/geometry/AffineTransform.h"
#include "engine/geometry/Rect.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "host/SceneDump.h"
#include "kzs/view/CCBDynamicProperties.h"

namespace {

// Half a point either way counts as on the edge.
constexpr float kTolerance = 0.5f;
constexpr std::uint8_t kOpaque = 255;

// A node that puts something on the screen, in drawing order; inside: under the node checked.
struct Painter {
    engine::Node* node;
    bool inside;
};

engine::Rect worldBox(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::RectApplyAffineTransform(engine::Rect(0, 0, size.width, size.height),
                                            node->getNodeToWorldTransform());
}

// Accepts null. The image has to be there as well as the texture, because opaqueTexel reads its
// pixels without checking again.
bool hasPixels(const engine::Sprite* sprite) {
    const engine::Texture2D* texture = sprite ? sprite->getTexture() : nullptr;
    return texture && texture->getImage() && sprite->getTextureRect().size.width > 0 &&
           sprite->getTextureRect().size.height > 0;
}

bool paints(engine::Node* node) {
    const engine::Rect box = worldBox(node);
    if (box.size.width <= 0 || box.size.height <= 0) return false;
    // A bar is judged by its sprite's opacity instead of its own, so this case has to come before
    // the general opacity test. hasPixels also rules out a null sprite, which makes the
    // dereference after it valid.
    if (auto* bar = dynamic_cast<engine::ProgressTimer*>(node))
        return bar->getPercentage() > 0 && hasPixels(bar->getSprite()) &&
               bar->getSprite()->getDisplayedOpacity() > 0;
    if (node->getDisplayedOpacity() == 0) return false;
    if (auto* label = dynamic_cast<engine::Label*>(node)) return !label->getString().empty();
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) return hasPixels(sprite);
    if (auto* patch = dynamic_cast<engine::Scale9Sprite*>(node)) return hasPixels(patch->getSprite());
    return dynamic_cast<engine::LayerColor*>(node) != nullptr;
}

// The engine's visit: invisible nodes and what is under them are skipped, children of
// negative z-order come before their parent, the others after it.
void collect(engine::Node* node, engine::Node* checked, bool inside, std::vector<Painter>& painters) {
    if (!node->isVisible()) return;
    // Once the checked node is reached the mark passes down to its whole subtree, but not to its
    // siblings.
    inside = inside || node == checked;
    bool selfDone = false;
    const auto self = [&] {
        if (paints(node)) painters.push_back({node, inside});
        selfDone = true;
    };
    // Relies on the children coming in z-order: the node itself is added just before the first
    // child that is not negative. With children at -1, 0 and 2 the list gets -1, the node, 0, 2.
    for (engine::Node* child : node->getChildren()) {
        if (!selfDone && child->getLocalZOrder() >= 0) self();
        collect(child, checked, inside, painters);
    }
    // Reached with the node still to add when it has no children or only negative ones; it then
    // comes after them.
    if (!selfDone) self();
}

// With either source factor and a source alpha of 1, the destination is multiplied by 0 and
// nothing below remains. Additive blending, with GL_ONE as destination, would let it through.
bool normalBlend(const engine::BlendFunc& blend) {
    return (blend.src == GL_ONE || blend.src == GL_SRC_ALPHA) && blend.dst == GL_ONE_MINUS_SRC_ALPHA;
}

// The sprite's own pixel under a point of its content, rows of the image from the top.
bool opaqueTexel(const engine::Sprite* sprite, const engine::Vec2& point, const engine::Size& size) {
    // The sprite must have passed hasPixels: neither the texture nor the image is checked for null
    // here.
    const engine::Texture2D* texture = sprite->getTexture();
    const engine::Image* image = texture->getImage();
    const engine::Size points = texture->getContentSize();
    const engine::Rect& rect = sprite->getTextureRect();
    // The point counts up from the bottom and image rows count down from the top, so the unflipped
    // case is the one that subtracts in y. In x, with content 100 wide, a texture rect starting at
    // 20 and also 100 wide, and 2 pixels to a point, x = 30 gives (20 + 30) * 2 = column 100;
    // flipped, u is 70 and the column 180.
    const float u = sprite->isFlippedX() ? size.width - point.x : point.x;
    const float v = sprite->isFlippedY() ? point.y : size.height - point.y;
    const int x = static_cast<int>((rect.origin.x + u / size.width * rect.size.width) *
                                   texture->getPixelsWide() / points.width);
    const int y = static_cast<int>((rect.origin.y + v / size.height * rect.size.height) *
                                   texture->getPixelsHigh() / points.height);
    // A point on the far edge of the content can map to one past the last column or row, for
    // example 512 in an image 512 wide.
    const int column = std::clamp(x, 0, image->getWidth() - 1);
    const int row = std::clamp(y, 0, image->getHeight() - 1);
    return image->getPixel(column, row).a == kOpaque;
}

// Whether nothing under the node shows through at the point.
bool opaqueAt(engine::Node* node, const engine::Vec2& world) {
    // Tested in the node's own space, so a rotated node is measured by its real rectangle and not
    // by the box around it.
    const engine::Vec2 point = node->convertToNodeSpace(world);
    const engine::Size size = node->getContentSize();
    if (point.x < 0 || point.y < 0 || point.x > size.width || point.y > size.height) return false;
    // Even 254 lets a little through, so only full opacity counts as cover.
    if (node->getDisplayedOpacity() != kOpaque) return false;
    if (dynamic_cast<engine::LayerColor*>(node)) return true;
    // Whatever is neither a colour layer nor a sprite, such as a nine-patch, is taken as not
    // covering.
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite && normalBlend(sprite->getBlendFunc()) && opaqueTexel(sprite, point, size);
}

// One axis: a side that fits lies within the screen, a longer one covers it.
bool onScreen(float low, float high, float screen) {
    // On a screen of 480, a side from -0.3 to 100 passes and one from -10 to 100 fails. A side
    // from 10 to 610 is longer than the screen and fails too, as it leaves the first 10 points
    // bare.
    if (high - low <= screen) return low >= -kTolerance && high <= screen + kTolerance;
    return low <= kTolerance && high >= screen - kTolerance;
}

std::string describe(engine::Node* node) {
    std::string text = SceneDump::className(node);
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    // The first property present wins, "name" before "toolId"; without either, a label's text or
    // the texture's file name tells the node apart.
    for (const char* key : {"name", "toolId"}) {
        if (properties && properties->hasProperty(key))
            return text + " " + properties->getStringProperty(key);
    }
    if (auto* label = dynamic_cast<engine::Label*>(node)) return text + " \"" + label->getString() + "\"";
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite && sprite->getTexture() && !sprite->getTexture()->getPath().empty())
        return text + " of " + std::filesystem::path(sprite->getTexture()->getPath()).filename().string();
    return text;
}

std::string point(const engine::Vec2& at) {
    std::ostringstream text;
    text << "(" << at.x << ", " << at.y << ")";
    return text.str();
}

}  // namespace

bool DrawnCheck::isShown(engine::Node* node) {
    // Each node's own scale is tested on the way up, since a zero anywhere above flattens
    // everything below it.
    for (engine::Node* above = node; above; above = above->getParent()) {
        if (!above->isVisible() || above->getScaleX() == 0 || above->getScaleY() == 0) return false;
    }
    return true;
}

std::string DrawnCheck::check(engine::Node* root, engine::Node* node, float screenWidth, float screenHeight) {
    if (!isShown(node)) return "is hidden";
    if (node->getDisplayedOpacity() == 0) return "is transparent";
    std::vector<Painter> painters;
    collect(root, node, false, painters);
    // Searched from the back, for the entry of the checked subtree that is drawn last. A node that
    // is not under root marks no entry and also ends as "draws nothing".
    const auto last =
        std::find_if(painters.rbegin(), painters.rend(), [](const Painter& p) { return p.inside; });
    if (last == painters.rend()) return "draws nothing";
    // Starts from a real box, so that no empty rectangle at the origin takes part in the union.
    engine::Rect box = worldBox(last->node);
    for (const Painter& painter : painters) {
        if (painter.inside) box = box.unionWithRect(worldBox(painter.node));
    }
    if (!onScreen(box.getMinX(), box.getMaxX(), screenWidth) ||
        !onScreen(box.getMinY(), box.getMaxY(), screenHeight)) {
        return "is not on the screen: it draws from " + point(box.origin) + " to " +
               point({box.getMaxX(), box.getMaxY()});
    }
    // The area is cut to the screen before its middle is taken. A box from -200 to 1000 on a
    // screen of 480 gives 240, where the uncut middle would be 400.
    const float left = std::max(box.getMinX(), 0.0f);
    const float bottom = std::max(box.getMinY(), 0.0f);
    const engine::Vec2 middle((left + std::min(box.getMaxX(), screenWidth)) / 2,
                              (bottom + std::min(box.getMaxY(), screenHeight)) / 2);
    // base() of a reverse iterator points one past its element, so the loop starts at the first
    // node drawn after the checked subtree.
    for (auto later = last.base(); later != painters.end(); ++later) {
        if (opaqueAt(later->node, middle))
            return "is covered at " + point(middle) + " by " + describe(later->node);
    }
    return {};
}
