/*
 * Calls a stored function on its single step. An optional object is retained until the action is
 * destroyed, which keeps the raw pointer captured by the member form valid.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) { return create(std::move(function), nullptr); }

CallFunc* CallFunc::create(std::function<void()> function, Ref* retained) {
    return createAutoreleased<CallFunc>(std::move(function), retained);
}

CallFunc::CallFunc(std::function<void()> function, Ref* retained)
    : m_function(std::move(function)), m_retained(retained) {
    if (m_retained) m_retained->retain();
}

CallFunc::~CallFunc() {
    if (m_retained) m_retained->release();
}

void CallFunc::update(float) {
    // Calling an empty std::function would throw.
    if (m_function) m_function();
}

}  // namespace engine
