/*
 * Reuses JumpBy's motion with a zero displacement and swaps in a fixed end position.
 */
#include "engine/actions/JumpTo.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

JumpTo::JumpTo(float duration, const Vec2& position, float height, int jumps)
    : JumpBy(duration, Vec2::ZERO, height, jumps), m_position(position) {}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base call, which sets m_end to the start position.
    m_end = m_position;
}

}  // namespace engine
