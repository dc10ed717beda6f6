#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

// Sets the C library's time-zone rule for as long as it lives, so local hours and days are
// the same on every machine.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* rule) {
        const char* previous = std::getenv("TZ");
        m_hadPrevious = previous != nullptr;
        if (previous) m_previous = previous;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~LocalTimeZone() {
        if (m_hadPrevious)
            setenv("TZ", m_previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;

private:
    bool m_hadPrevious = false;
    std::string m_previous;
};
