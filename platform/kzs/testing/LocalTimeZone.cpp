/*
 * Swaps the TZ environment variable and calls tzset() so the C library picks up each change;
 * nested objects must end in reverse order.
 */
#include "kzs/testing/LocalTimeZone.h"

#include <cstdlib>
#include <ctime>

namespace KZS {
namespace testing {

LocalTimeZone::LocalTimeZone(const char* rule) {
    const char* previous = std::getenv("TZ");
    m_hadPrevious = previous != nullptr;
    // Copied because setenv may invalidate the pointer from getenv.
    if (previous) m_previous = previous;
    setenv("TZ", rule, 1);
    tzset();
}

LocalTimeZone::~LocalTimeZone() {
    if (m_hadPrevious)
        setenv("TZ", m_previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace testing
}  // namespace KZS
