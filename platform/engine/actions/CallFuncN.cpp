/*
 * Calls a stored function with the action's target on its single step, and retains an optional
 * object for as long as the action lives.
 */
#include "engine/actions/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return create(std::move(function), nullptr);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function, Ref* retained) {
    return createAutoreleased<CallFuncN>(std::move(function), retained);
}

CallFuncN::CallFuncN(std::function<void(Node*)> function, Ref* retained)
    : m_function(std::move(function)), m_retained(retained) {
    if (m_retained) m_retained->retain();
}

CallFuncN::~CallFuncN() {
    if (m_retained) m_retained->release();
}

void CallFuncN::update(float) {
    // The target is still set here, as it is cleared only by stop, which comes after the step.
    if (m_function) m_function(m_target);
}

}  // namespace engine
