/*
 * Draws a percentage of a sprite's image as a bar. The setters only store state; draw turns
 * percentage, midpoint and change rate into a fraction of the image, then into a pixel rectangle
 * of the texture and an area in this node's points. The sprite is retained as a source of texture,
 * colour and blending and is not added as a child.
 */
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>

#include "engine/geometry/AffineTransform.h"
#include "engine/nodes/DrawTarget.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Texture2D.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return sprite ? createAutoreleased<ProgressTimer>(sprite) : nullptr;
}

ProgressTimer::ProgressTimer(Sprite* sprite) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
}

ProgressTimer::~ProgressTimer() {
    if (m_sprite) m_sprite->release();
}

Sprite* ProgressTimer::getSprite() const { return m_sprite; }

void ProgressTimer::setSprite(Sprite* sprite) {
    // Retaining before releasing keeps the sprite alive when the same one is set again.
    if (sprite) sprite->retain();
    if (m_sprite) m_sprite->release();
    m_sprite = sprite;
    // The size is read from the sprite at this moment; draw uses this node's size for the area.
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setType(Type type) { m_type = type; }
ProgressTimer::Type ProgressTimer::getType() const { return m_type; }
void ProgressTimer::setPercentage(float percentage) { m_percentage = std::clamp(percentage, 0.0f, 100.0f); }
float ProgressTimer::getPercentage() const { return m_percentage; }

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    // With the midpoint in 0..1, the shown part stays inside the image as long as its share does.
    m_midpoint = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

const Vec2& ProgressTimer::getMidpoint() const { return m_midpoint; }
void ProgressTimer::setBarChangeRate(const Vec2& rate) { m_barChangeRate = rate; }
const Vec2& ProgressTimer::getBarChangeRate() const { return m_barChangeRate; }
void ProgressTimer::setReverseDirection(bool reverse) { m_reverse = reverse; }
bool ProgressTimer::isReverseDirection() const { return m_reverse; }

// The bar's part of the sprite, as fractions of its size from the lower left: the full extent
// across the axes that do not change, the shown share around the midpoint along those that do.
void ProgressTimer::draw(DrawTarget& target) {
    Texture2D* texture = m_sprite ? m_sprite->getTexture() : nullptr;
    const Size points = texture ? texture->getContentSize() : Size();
    // The size checks also protect the divisions by points below.
    if (m_type != Type::BAR || !texture || points.width <= 0 || points.height <= 0) return;
    const float shown = m_percentage / 100.0f;
    // At 25 percent with rate (1, 0) the share is (0.25, 1): a quarter of the width, the full
    // height.
    const Vec2 share(1 - m_barChangeRate.x + shown * m_barChangeRate.x,
                     1 - m_barChangeRate.y + shown * m_barChangeRate.y);
    // The hidden rest is split by the midpoint: a share of 0.25 around 0.5 starts at 0.375 and
    // ends at 0.625.
    const Vec2 low(m_midpoint.x * (1 - share.x), m_midpoint.y * (1 - share.y));
    const Size area(share.x * getContentSize().width, share.y * getContentSize().height);
    // A share of 0 ends here, since RenderTexture::drawImage divides by the area's size.
    if (area.width <= 0 || area.height <= 0) return;
    const Rect& rect = m_sprite->getTextureRect();
    const float toPixelsX = texture->getPixelsWide() / points.width;
    const float toPixelsY = texture->getPixelsHigh() / points.height;
    // Image rows run from the top.
    const Rect part((rect.origin.x + low.x * rect.size.width) * toPixelsX,
                    (rect.origin.y + (1 - low.y - share.y) * rect.size.height) * toPixelsY,
                    share.x * rect.size.width * toPixelsX, share.y * rect.size.height * toPixelsY);
    target.pushTransform(AffineTransformTranslate(AffineTransform::IDENTITY, low.x * getContentSize().width,
                                                  low.y * getContentSize().height));
    // Tint, opacity and blending are the sprite's, not this node's.
    target.drawTexture(*texture, part, area, false, false, m_sprite->getDisplayedColor(),
                       m_sprite->getDisplayedOpacity(), m_sprite->getBlendFunc());
    target.popTransform();
}

}  // namespace engine
