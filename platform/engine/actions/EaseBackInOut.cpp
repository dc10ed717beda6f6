/*
 * Fixes the curve to BackInOut; the 0 is a parameter that curve ignores.
 */
#include "engine/actions/EaseBackInOut.h"

namespace engine {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return action ? createAutoreleased<EaseBackInOut>(action) : nullptr;
}

EaseBackInOut::EaseBackInOut(ActionInterval* action) : ActionEase(action, EaseCurve::BackInOut, 0) {}

}  // namespace engine
