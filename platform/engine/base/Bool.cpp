/*
 * Wraps a bool in a counted object, its value fixed at construction.
 */
#include "engine/base/Bool.h"

namespace engine {

Bool* Bool::create(bool value) { return createAutoreleased<Bool>(value); }

Bool::Bool(bool value) : m_value(value) {}

bool Bool::getValue() const { return m_value; }

}  // namespace engine
