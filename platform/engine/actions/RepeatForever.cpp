/*
 * Drives a child interval through step() instead of update(), restarting it whenever it is done.
 * Its own duration is 0 and carries no meaning, so isDone() is always false and update() is empty.
 * The child is retained for this object's lifetime.
 */
#include "engine/actions/RepeatForever.h"

#include <algorithm>

#include "engine/base/Timing.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return action ? createAutoreleased<RepeatForever>(action) : nullptr;
}

RepeatForever::RepeatForever(ActionInterval* action) : ActionInterval(0), m_action(action) {
    m_action->retain();
}

RepeatForever::~RepeatForever() { m_action->release(); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_action->startWithTarget(target);
}

void RepeatForever::stop() {
    m_action->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    m_action->step(dt);
    // A callback of the repeated action may stop this one: it then does nothing more.
    while (m_target && m_action->isDone()) {
        // A 1 s child at 1.25 s elapsed passes 0.25 s on. Read before the restart, while it still
        // describes the finished round.
        float beyond = std::max(0.0f, m_action->getElapsed() - m_action->getDuration());
        m_action->stop();
        m_action->startWithTarget(m_target);
        // Without this return, a child that is done at once would keep the loop running forever.
        if (m_action->getDuration() <= kTimeTolerance) return;
        m_action->step(beyond);
    }
}

void RepeatForever::update(float) {}

bool RepeatForever::isDone() const { return false; }

}  // namespace engine
