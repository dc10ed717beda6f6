/*
 * Interpolates between a start and an end position that are both fixed when the action starts.
 * Each update sets an absolute position, so moves made by other code in between are overwritten.
 */
#include "engine/actions/MoveBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/nodes/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

MoveBy::MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), m_delta(delta) {}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_end = m_start + m_delta;
}

void MoveBy::update(float progress) { m_target->setPosition(interpolate(m_start, m_end, progress)); }

}  // namespace engine
