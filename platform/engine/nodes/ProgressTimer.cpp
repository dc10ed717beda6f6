#include "engine/nodes/ProgressTimer.h"

#include <algorithm>

#include "engine/nodes/Sprite.h"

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
    if (sprite) sprite->retain();
    if (m_sprite) m_sprite->release();
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setType(Type type) { m_type = type; }
ProgressTimer::Type ProgressTimer::getType() const { return m_type; }
void ProgressTimer::setPercentage(float percentage) { m_percentage = std::clamp(percentage, 0.0f, 100.0f); }
float ProgressTimer::getPercentage() const { return m_percentage; }

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    m_midpoint = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

const Vec2& ProgressTimer::getMidpoint() const { return m_midpoint; }
void ProgressTimer::setBarChangeRate(const Vec2& rate) { m_barChangeRate = rate; }
const Vec2& ProgressTimer::getBarChangeRate() const { return m_barChangeRate; }
void ProgressTimer::setReverseDirection(bool reverse) { m_reverse = reverse; }
bool ProgressTimer::isReverseDirection() const { return m_reverse; }

}  // namespace engine
