/*
 * A FadeTo with its end fixed at 255, whatever opacity it starts from.
 */
#include "engine/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration); }

FadeIn::FadeIn(float duration) : FadeTo(duration, 255) {}

}  // namespace engine
