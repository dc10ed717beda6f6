/*
 * Retains its child actions from construction to destruction and gets its duration from a function
 * handed in by the derived class.
 */
#include "engine/actions/ActionGroup.h"

#include <algorithm>

namespace engine {

namespace {
// The list {a, b, nullptr, c} keeps a and b; one without a null is kept whole.
std::vector<FiniteTimeAction*> untilFirstNull(const std::vector<FiniteTimeAction*>& actions) {
    return std::vector<FiniteTimeAction*>(actions.begin(),
                                          std::find(actions.begin(), actions.end(), nullptr));
}
}  // namespace

ActionGroup::ActionGroup(const std::vector<FiniteTimeAction*>& actions,
                         float (*duration)(const std::vector<FiniteTimeAction*>&))
    : ActionInterval(0), m_actions(untilFirstNull(actions)) {
    for (FiniteTimeAction* action : m_actions) action->retain();
    // Set here rather than in the base call, which runs before m_actions exists.
    setDuration(duration(m_actions));
}

ActionGroup::~ActionGroup() {
    for (FiniteTimeAction* action : m_actions) action->release();
}

const std::vector<FiniteTimeAction*>& ActionGroup::getActions() const { return m_actions; }

}  // namespace engine
