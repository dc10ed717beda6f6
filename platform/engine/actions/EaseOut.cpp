/*
 * Fixes the curve to Out; a rate of 2 turns progress 0.25 into 0.5.
 */
#include "engine/actions/EaseOut.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return action ? createAutoreleased<EaseOut>(action, rate) : nullptr;
}

EaseOut::EaseOut(ActionInterval* action, float rate) : ActionEase(action, EaseCurve::Out, rate) {}

}  // namespace engine
