/*
 * Keeps the clock for a retained inner action: each step bends the progress and passes it to the
 * inner update, so the inner action's own step and elapsed time play no part.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

ActionEase* ActionEase::create(ActionInterval* action, EaseCurve curve, float parameter) {
    // Null is caught here because the constructor reads the inner duration at once.
    return action ? createAutoreleased<ActionEase>(action, curve, parameter) : nullptr;
}

ActionEase::ActionEase(ActionInterval* action, EaseCurve curve, float parameter)
    : ActionInterval(action->getDuration()), m_action(action), m_curve(curve), m_parameter(parameter) {
    m_action->retain();
}

ActionEase::~ActionEase() { m_action->release(); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_action->startWithTarget(target);
}

void ActionEase::stop() {
    m_action->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress) { m_action->update(ease(m_curve, progress, m_parameter)); }

ActionInterval* ActionEase::getInnerAction() const { return m_action; }

}  // namespace engine
