/*
 * Fixes the curve to In; a rate of 2 turns progress 0.5 into 0.25.
 */
#include "engine/actions/EaseIn.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return action ? createAutoreleased<EaseIn>(action, rate) : nullptr;
}

EaseIn::EaseIn(ActionInterval* action, float rate) : ActionEase(action, EaseCurve::In, rate) {}

}  // namespace engine
