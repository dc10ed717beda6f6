/*
 * A FadeTo with its end fixed at 0, whatever opacity it starts from.
 */
#include "engine/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration); }

FadeOut::FadeOut(float duration) : FadeTo(duration, 0) {}

}  // namespace engine
