/*
 * Fixes the curve to InOut; a rate of 2 turns progress 0.25 into 0.125.
 */
#include "engine/actions/EaseInOut.h"

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return action ? createAutoreleased<EaseInOut>(action, rate) : nullptr;
}

EaseInOut::EaseInOut(ActionInterval* action, float rate) : ActionEase(action, EaseCurve::InOut, rate) {}

}  // namespace engine
