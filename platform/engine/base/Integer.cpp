/*
 * Wraps one int, set at construction, in a reference-counted object that create autoreleases.
 */
#include "engine/base/Integer.h"

namespace engine {

Integer* Integer::create(int value) { return createAutoreleased<Integer>(value); }

Integer::Integer(int value) : m_value(value) {}

int Integer::getValue() const { return m_value; }

}  // namespace engine
