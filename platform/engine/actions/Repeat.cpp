/*
 * Plays one child action several times within a single interval of the child's duration times the
 * count. update() turns progress into a time and finishes each round that is due. m_completed
 * counts finished rounds and so tells whether the child is running.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Timing.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return action ? createAutoreleased<Repeat>(action, times) : nullptr;
}

Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : ActionInterval(action->getDuration() * times), m_action(action), m_times(times) {
    m_action->retain();
}

Repeat::~Repeat() { m_action->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    if (m_times > 0) m_action->startWithTarget(target);
}

void Repeat::stop() {
    // Once all rounds are done, or with 0 times, the child is not running and is left alone.
    if (m_completed < m_times) m_action->stop();
    ActionInterval::stop();
}

void Repeat::update(float progress) {
    double now = timeAt(progress);
    double duration = m_action->getDuration();
    // A callback of the repeated action may stop this one: it then does nothing more.
    while (m_target && m_completed < m_times) {
        // With a 2 s child and now at 5 s, rounds 0 and 1 finish and round 2 is shown 1 s in.
        double start = m_completed * duration;
        if (!timeReached(now, start + duration)) {
            m_action->update(progressOf(now - start, duration));
            return;
        }
        m_action->update(1);
        // stop() has already stopped the child, as m_completed still counted this round as
        // running.
        if (!m_target) return;
        m_action->stop();
        if (++m_completed < m_times) m_action->startWithTarget(m_target);
    }
}

}  // namespace engine
