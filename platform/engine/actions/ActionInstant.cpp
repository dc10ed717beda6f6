/*
 * Finishes in one step whatever its dt is, with a single update at progress 1.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

ActionInstant::ActionInstant() : FiniteTimeAction(0) {}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    // Set before the update, so code called from it already sees the action as done.
    m_done = true;
    update(1);
}

bool ActionInstant::isDone() const { return m_done; }

}  // namespace engine
