/*
 * Keeps the mock clock's constructor and destructor in one source file, compiled once.
 */
#include "code/pebblimoor/Test/Moclock.h"

namespace KZS {

Moclock::Moclock() = default;
Moclock::~Moclock() = default;

}  // namespace KZS
