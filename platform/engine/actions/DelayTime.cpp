/*
 * Lets time pass: the base class counts it, and the update leaves the node alone.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }

DelayTime::DelayTime(float duration) : ActionInterval(duration) {}

void DelayTime::update(float) {}

}  // namespace engine
