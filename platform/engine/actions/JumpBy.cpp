/*
 * Moves a node along a straight line and adds a parabolic lift on top, both worked out from the
 * start position.
 */
#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/actions/Interpolation.h"
#include "engine/nodes/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

JumpBy::JumpBy(float duration, const Vec2& delta, float height, int jumps)
    : ActionInterval(duration), m_delta(delta), m_height(height), m_jumps(jumps) {}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_end = m_start + m_delta;
}

void JumpBy::update(float progress) {
    // With 2 jumps of height 50, progress 0.25 gives hop 0.5 and the full lift of 50; progress 0.5
    // gives hop 0, back on the line.
    float hop = std::fmod(progress * m_jumps, 1.0f);
    Vec2 lift(0, progress == 1 ? 0 : m_height * 4 * hop * (1 - hop));
    m_target->setPosition(interpolate(m_start, m_end, progress) + lift);
}

}  // namespace engine
