/*
 * Fixes the curve to BackIn; the 0 is a parameter that curve ignores.
 */
#include "engine/actions/EaseBackIn.h"

namespace engine {

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return action ? createAutoreleased<EaseBackIn>(action) : nullptr;
}

EaseBackIn::EaseBackIn(ActionInterval* action) : ActionEase(action, EaseCurve::BackIn, 0) {}

}  // namespace engine
