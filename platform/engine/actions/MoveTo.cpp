/*
 * Reuses MoveBy's motion towards a fixed end.
 */
#include "engine/actions/MoveTo.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

MoveTo::MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2::ZERO), m_position(position) {}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Set after the base call, which would otherwise leave the start position here.
    m_end = m_position;
}

}  // namespace engine
