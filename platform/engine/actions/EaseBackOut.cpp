/*
 * Fixes the curve to BackOut; the 0 is a parameter that curve ignores.
 */
#include "engine/actions/EaseBackOut.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return action ? createAutoreleased<EaseBackOut>(action) : nullptr;
}

EaseBackOut::EaseBackOut(ActionInterval* action) : ActionEase(action, EaseCurve::BackOut, 0) {}

}  // namespace engine
