#pragma once

#include <string>

namespace KZS {
namespace testing {

// Sets the C library's time-zone rule for as long as it lives, so local hours and days are
// the same on every machine; the previous rule (or its absence) comes back afterwards.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* rule);
    ~LocalTimeZone();
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;

private:
    bool m_hadPrevious = false;
    std::string m_previous;
};

}  // namespace testing
}  // namespace KZS
