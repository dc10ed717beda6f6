/*
 * Reads the time seam and drops the fraction of a second, so 12:00:05.9 becomes 12:00:05, for
 * local and universal time alike.
 */
#include "kzs/SecondResolutionClock.h"

#include "kzs/SystemTime.h"

namespace KZS {

namespace {
boost::posix_time::ptime wholeSeconds(const boost::posix_time::ptime& time) {
    // Special times have no date or time of day to take apart, so they pass through unchanged.
    if (time.is_special()) return time;
    const boost::posix_time::time_duration day = time.time_of_day();
    return boost::posix_time::ptime(time.date(), boost::posix_time::seconds(day.total_seconds()));
}
}  // namespace

boost::posix_time::ptime SecondResolutionClock::getLocalTime() const {
    return wholeSeconds(SystemTime::localTime());
}

boost::posix_time::ptime SecondResolutionClock::getUniversalTime() const {
    return wholeSeconds(SystemTime::universalTime());
}

}  // namespace KZS
