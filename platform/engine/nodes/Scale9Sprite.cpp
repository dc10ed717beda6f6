/*
 * Wraps a retained inner sprite and draws its texture rectangle as up to nine separate pieces. The
 * create functions lead to initWithSprite, which swaps the sprite, stores the insets and resets
 * the content size to the sprite's own, so a preferred size has to be set after initialising. The
 * inner sprite is not added as a child: draw reads its texture, rectangle and blend function
 * directly, and takes colour and opacity from this node.
 */
#include "engine/nodes/Scale9Sprite.h"

#include <algorithm>

#include "engine/nodes/DrawTarget.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create() {
    return createInitialisedBy<Scale9Sprite>([](Scale9Sprite& sprite) { return sprite.init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& fileName) { return create(fileName, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::create(const std::string& fileName, const Rect& capInsets) {
    return createInitialisedBy<Scale9Sprite>(
        [&](Scale9Sprite& sprite) { return sprite.initWithFile(fileName, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createInitialisedBy<Scale9Sprite>(
        [&](Scale9Sprite& sprite) { return sprite.initWithSpriteFrame(frame, Rect::ZERO); });
}

Scale9Sprite::Scale9Sprite() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

Scale9Sprite::~Scale9Sprite() {
    if (m_sprite) m_sprite->release();
}

bool Scale9Sprite::init() { return initWithSprite(Sprite::create(), Rect::ZERO); }

bool Scale9Sprite::initWithFile(const std::string& fileName, const Rect& capInsets) {
    return initWithSprite(Sprite::create(fileName), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return initWithSprite(Sprite::createWithSpriteFrame(frame), capInsets);
}

Sprite* Scale9Sprite::getSprite() const { return m_sprite; }
Size Scale9Sprite::getOriginalSize() const { return m_sprite ? m_sprite->getContentSize() : Size::ZERO; }
void Scale9Sprite::setPreferredSize(const Size& size) { setContentSize(size); }
Size Scale9Sprite::getPreferredSize() const { return getContentSize(); }
void Scale9Sprite::setCapInsets(const Rect& capInsets) { m_capInsets = capInsets; }

const Rect& Scale9Sprite::getCapInsets() const { return m_capInsets; }

// Zero insets mean thirds, so an image 30 wide gives 10. With insets at x 8 and width 12, the left
// inset is 8 and the right one is 30 - 20 = 10.
float Scale9Sprite::getInsetLeft() const {
    return m_capInsets.equals(Rect::ZERO) ? getOriginalSize().width / 3 : m_capInsets.getMinX();
}

float Scale9Sprite::getInsetRight() const {
    if (m_capInsets.equals(Rect::ZERO)) return getOriginalSize().width / 3;
    return getOriginalSize().width - m_capInsets.getMaxX();
}

// Cap insets count upwards from the image's bottom edge: for an image 30 high, insets at y 5 with
// height 15 give a bottom inset of 5 and a top inset of 10.
float Scale9Sprite::getInsetBottom() const {
    return m_capInsets.equals(Rect::ZERO) ? getOriginalSize().height / 3 : m_capInsets.getMinY();
}

float Scale9Sprite::getInsetTop() const {
    if (m_capInsets.equals(Rect::ZERO)) return getOriginalSize().height / 3;
    return getOriginalSize().height - m_capInsets.getMaxY();
}

void Scale9Sprite::draw(DrawTarget& target) {
    Texture2D* texture = m_sprite ? m_sprite->getTexture() : nullptr;
    const Size points = texture ? texture->getContentSize() : Size();
    const Size shown = getContentSize();
    // Also covers a missing sprite or texture, whose size stays zero, so the divisions and the
    // uses of m_sprite below need no checks of their own.
    if (points.width <= 0 || points.height <= 0 || shown.width <= 0 || shown.height <= 0) return;
    const Rect& rect = m_sprite->getTextureRect();
    const float toPixelsX = texture->getPixelsWide() / points.width;
    const float toPixelsY = texture->getPixelsHigh() / points.height;
    // Each way: the image's three spans (rows from the top) and the spans they are drawn over
    // (from the bottom); edges that do not fit share what there is.
    const float left = std::min(getInsetLeft(), shown.width / 2);
    // Halving the limit keeps opposite edges from overlapping: shown 16 wide with insets of 10,
    // both sides become 8 and the centre column is left with no width.
    const float right = std::min(getInsetRight(), shown.width / 2);
    const float bottom = std::min(getInsetBottom(), shown.height / 2);
    const float top = std::min(getInsetTop(), shown.height / 2);
    // The image is still cut at its full insets when the drawn edges were limited above, so a
    // corner that lacks room is squeezed, not cropped.
    const float fromX[] = {0, getInsetLeft(), rect.size.width - getInsetRight(), rect.size.width};
    const float fromY[] = {0, getInsetTop(), rect.size.height - getInsetBottom(), rect.size.height};
    const float toX[] = {0, left, shown.width - right, shown.width};
    // Runs downwards because row 0 is the image's top while the node's y grows upwards. Shown 50
    // high with insets of 10, it holds 50, 40, 10, 0, and row 0 covers 40 to 50.
    const float toY[] = {shown.height, shown.height - top, bottom, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Size area(toX[column + 1] - toX[column], toY[row] - toY[row + 1]);
            const Rect part(
                (rect.origin.x + fromX[column]) * toPixelsX, (rect.origin.y + fromY[row]) * toPixelsY,
                (fromX[column + 1] - fromX[column]) * toPixelsX, (fromY[row + 1] - fromY[row]) * toPixelsY);
            // A piece can be empty when the insets use up the whole size, or when an inset is
            // zero.
            if (area.width <= 0 || area.height <= 0 || part.size.width <= 0 || part.size.height <= 0)
                continue;
            // Moves the origin to the piece's lower left corner, as drawTexture is given a size
            // but no position. The pop below has to match it, or the next piece would be offset by
            // this one as well.
            target.pushTransform(AffineTransformMake(1, 0, 0, 1, toX[column], toY[row + 1]));
            target.drawTexture(*texture, part, area, false, false, getDisplayedColor(), getDisplayedOpacity(),
                               m_sprite->getBlendFunc());
            target.popTransform();
        }
    }
}

bool Scale9Sprite::initWithSprite(Sprite* sprite, const Rect& capInsets) {
    // A sprite that could not be made ends here, and the failed init reaches the create functions.
    if (!sprite) return false;
    // Retained before the old one is released, so that passing the sprite already held does not
    // free it.
    sprite->retain();
    if (m_sprite) m_sprite->release();
    m_sprite = sprite;
    m_capInsets = capInsets;
    setContentSize(sprite->getContentSize());
    return true;
}

}  // namespace engine
