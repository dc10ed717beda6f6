/*
 * Turns wall-clock times into a stored text and a reported text, and parses the stored one back.
 * stringFromTime and timeFromString must agree on the order of the six numbers, since what one
 * writes the other reads.
 */
#include "code/pebblimoor/offers/TimeConvertor.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "kzs/SystemTime.h"
#include "kzs/diagnostics/Log.h"

using boost::posix_time::ptime;

std::string TimeConvertor::stringFromTime(const ptime& time) {
    const boost::gregorian::date day = time.date();
    const boost::posix_time::time_duration clock = time.time_of_day();
    std::ostringstream text;
    text << static_cast<int>(day.year()) << ' ' << static_cast<int>(day.month()) << ' '
         << static_cast<int>(day.day()) << ' ' << clock.hours() << ' ' << clock.minutes() << ' '
         << clock.seconds();
    return text.str();
}

ptime TimeConvertor::timeFromString(const std::string& text) {
    std::istringstream stream(text);
    int year, month, day, hours, minutes, seconds;
    // Text with fewer than six numbers, an empty one included, ends here without a log line.
    if (!(stream >> year >> month >> day >> hours >> minutes >> seconds)) return ptime();
    ptime time;
    try {
        // Boost throws for a date such as 30 February, and its date exceptions derive from
        // std::out_of_range, so time keeps its default, not-a-date-time, and reaches the check
        // below.
        time = ptime(boost::gregorian::date(year, month, day),
                     boost::posix_time::time_duration(hours, minutes, seconds));
    } catch (const std::out_of_range&) {
    }
    if (KZS::SystemTime::isUsable(time)) return time;
    // An offer's hours added to a date beyond the clock's would leave what dates can hold.
    qxLog(kLogError, "QX", "TimeConvertor: \"%s\" is no time the game keeps; taken as none", text.c_str());
    return ptime();
}

std::string TimeConvertor::JSONStringFromTime(const ptime& time) {
    const boost::gregorian::date day = time.date();
    const boost::posix_time::time_duration clock = time.time_of_day();
    char text[64];
    // A fraction of a second in the time is dropped and .000 written.
    std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d.000", static_cast<int>(day.year()),
                  static_cast<int>(day.month()), static_cast<int>(day.day()), static_cast<int>(clock.hours()),
                  static_cast<int>(clock.minutes()), static_cast<int>(clock.seconds()));
    return text;
}
