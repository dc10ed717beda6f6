/*
 * Turns a node from the angle it has at the start, along a path chosen by the virtual setPath().
 */
#include "engine/actions/RotateBy.h"

#include "engine/nodes/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}

RotateBy::RotateBy(float duration, float degrees) : ActionInterval(duration), m_given(degrees) {}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
    setPath(m_start);
}

void RotateBy::update(float progress) {
    // m_end is used as it is, because in RotateTo it can differ from m_start + m_turn by whole
    // turns.
    m_target->setRotation(progress == 1 ? m_end : m_start + m_turn * progress);
}

void RotateBy::setPath(float start) {
    // Not reduced to one turn: 720 spins twice.
    m_turn = m_given;
    m_end = start + m_given;
}

}  // namespace engine
