/*
 * Holds the target as a plain pointer from start to stop; ActionManager does the retaining.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) { m_target = target; }
void Action::stop() { m_target = nullptr; }
Node* Action::getTarget() const { return m_target; }
void Action::setTag(int tag) { m_tag = tag; }
int Action::getTag() const { return m_tag; }

}  // namespace engine
