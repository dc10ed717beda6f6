/*
 * Stamps the current time into one of four fields and adds the setter's name to a call list, so
 * both the moments and their order can be read back. State lives in one process-wide Times without
 * a lock. Only the application start is also written to the user data.
 */
#include "kzs/services/TimeTracking.h"

#include "kzs/SystemTime.h"
#include "kzs/UserDataService.h"

namespace KZS {

namespace {
struct Times {
    std::time_t appStart = 0;
    std::time_t enterBackground = 0;
    std::time_t enterForeground = 0;
    std::time_t sessionStart = 0;
    std::vector<std::string> calls;
};

Times& times() {
    static Times kept;
    return kept;
}

// Takes the field by reference so the four setters share one path; a repeated call overwrites the
// time but adds another name to the list.
void stamp(std::time_t& field, const char* call) {
    field = SystemTime::secondsSinceEpoch();
    times().calls.emplace_back(call);
}
}  // namespace

// The start is also kept in the local user data, where the game reads it as decimal seconds
// since the epoch ("AppStartTime").
void TimeTracking::setAppStartTime() {
    stamp(times().appStart, "setAppStartTime");
    // Runs after stamp(), so the stored text matches getAppStartTime().
    UserDataService::instance()->put("AppStartTime", std::to_string(times().appStart));
    UserDataService::instance()->save();
}
void TimeTracking::setAppEnterBackground() { stamp(times().enterBackground, "setAppEnterBackground"); }
void TimeTracking::setAppEnterForeground() { stamp(times().enterForeground, "setAppEnterForeground"); }
void TimeTracking::setSessionStartTime() { stamp(times().sessionStart, "setSessionStartTime"); }

std::time_t TimeTracking::getAppStartTime() { return times().appStart; }
std::time_t TimeTracking::getAppEnterBackgroundTime() { return times().enterBackground; }
std::time_t TimeTracking::getAppEnterForegroundTime() { return times().enterForeground; }
std::time_t TimeTracking::getSessionStartTime() { return times().sessionStart; }
const std::vector<std::string>& TimeTracking::calls() { return times().calls; }
// Clears times and call list in memory; the saved "AppStartTime" stays.
void TimeTracking::reset() { times() = Times(); }

}  // namespace KZS
