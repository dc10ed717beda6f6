/*
 * Starts all children together and gives each its own progress, worked out from the shared time.
 * m_finished marks children that have ended, so they are neither updated nor stopped again.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Timing.h"

namespace engine {

namespace {
// An empty list gives 0.
float longestDuration(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (const FiniteTimeAction* action : actions) longest = std::max(longest, action->getDuration());
    return longest;
}
}  // namespace

Spawn* Spawn::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionGroup(actions, longestDuration) {}

void Spawn::startWithTarget(Node* target) {
    ActionGroup::startWithTarget(target);
    // Clears the marks of an earlier run. Before the first start the list is empty, so stop()
    // touches no child.
    m_finished.assign(getActions().size(), false);
    for (FiniteTimeAction* action : getActions()) action->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t index = 0; index < m_finished.size(); ++index)
        if (!m_finished[index]) getActions()[index]->stop();
    ActionGroup::stop();
}

void Spawn::update(float progress) {
    double now = timeAt(progress);
    // A child's callback may stop this spawn: it then does nothing more.
    for (std::size_t index = 0; m_target && index < getActions().size(); ++index) {
        if (m_finished[index]) continue;
        FiniteTimeAction* action = getActions()[index];
        // With children of 1 s and 2 s, at 1.5 s the first is finished and stopped while the
        // second goes on.
        float own = progressOf(now, action->getDuration());
        action->update(own);
        // If a callback stopped the spawn, stop() has already stopped this child, as it was not
        // yet marked finished.
        if (own < 1 || !m_target) continue;
        m_finished[index] = true;
        action->stop();
    }
}

}  // namespace engine
