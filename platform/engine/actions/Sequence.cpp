/*
 * Plays children in order on one shared timeline. The constructor lays out each child's start
 * time, and update() finishes every child that is due before showing the current one. m_current
 * and m_currentStarted say which child, if any, has to be stopped.
 */
#include "engine/actions/Sequence.h"

#include <numeric>

#include "engine/base/Timing.h"

namespace engine {

namespace {
float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    return std::accumulate(
        actions.begin(), actions.end(), 0.0f,
        [](float sum, const FiniteTimeAction* action) { return sum + action->getDuration(); });
}
}  // namespace

Sequence* Sequence::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionGroup(actions, totalDuration) {
    // Durations 1, 0 and 2 give starts 0, 1 and 1. These are computed once, so a child's duration
    // must not change afterwards.
    double start = 0;
    for (const FiniteTimeAction* action : getActions()) {
        m_starts.push_back(start);
        start += action->getDuration();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionGroup::startWithTarget(target);
    // No child starts here: update() starts each when its turn comes, so it reads the node as the
    // earlier ones left it.
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // Earlier children were stopped when they finished, and later ones have not started.
    if (m_currentStarted && m_current < getActions().size()) getActions()[m_current]->stop();
    m_currentStarted = false;
    ActionGroup::stop();
}

void Sequence::update(float progress) {
    double now = timeAt(progress);
    // A child's callback may stop this sequence: it then does nothing more.
    while (m_target && m_current < getActions().size()) {
        FiniteTimeAction* action = getActions()[m_current];
        if (!m_currentStarted) {
            action->startWithTarget(m_target);
            m_currentStarted = true;
        }
        double start = m_starts[m_current];
        if (!timeReached(now, start + action->getDuration())) {
            action->update(progressOf(now - start, action->getDuration()));
            return;
        }
        action->update(1);
        // stop() has already stopped this child, because m_currentStarted was still set.
        if (!m_target) return;
        action->stop();
        ++m_current;
        m_currentStarted = false;
    }
}

}  // namespace engine
