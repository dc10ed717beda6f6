#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <ctime>

namespace KZS {

// The one seam every read of the current time goes through (framework clocks, local-time
// utilities, C library time). It follows the real clock until a test or the host sets it.
class SystemTime {
public:
    static boost::posix_time::ptime universalTime();
    static boost::posix_time::ptime localTime();
    static std::time_t secondsSinceEpoch();

    // Fixes the current universal time; it then moves only through advance().
    static void set(const boost::posix_time::ptime& universal);
    static void advance(const boost::posix_time::time_duration& span);
    static void useRealTime();
    static bool isSet();
};

}  // namespace KZS
