#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace KZS {

// The framework's session timing: remembers when the application started, went to the
// background, came back and began its session (seconds since the epoch, from the time
// seam; 0 until set), and the order in which it was told. The application's start is also
// kept in the local user data as "AppStartTime".
class TimeTracking {
public:
    static void setAppStartTime();
    static void setAppEnterBackground();
    static void setAppEnterForeground();
    static void setSessionStartTime();

    static std::time_t getAppStartTime();
    static std::time_t getAppEnterBackgroundTime();
    static std::time_t getAppEnterForegroundTime();
    static std::time_t getSessionStartTime();
    // The setters called so far, by name ("setAppStartTime", ...).
    static const std::vector<std::string>& calls();
    static void reset();
};

}  // namespace KZS
