#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <ctime>

namespace KZS {

// The one seam every read of the current time goes through (framework clocks, local-time
// utilities, C library time). It follows the real clock until a test or the host sets it.
//
// The time it gives stays between earliest() and latest(): dates outside throw in the date
// library, and days, years and reminders added to a time within still make a date. A time
// set or reached outside is held at the nearer end, with the reason logged.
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

    static boost::posix_time::ptime earliest();
    static boost::posix_time::ptime latest();
    // A date between earliest() and latest() (no date and the infinities are none).
    static bool isUsable(const boost::posix_time::ptime& time);
    // A span's whole seconds, held to what an int holds.
    static int seconds(const boost::posix_time::time_duration& span);
};

}  // namespace KZS
