#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>

// Texts of wall-clock times: the stored form "2016 3 5 18 7 9" (year, month, day, hours,
// minutes, seconds) and the reported form "2016-03-05 18:07:09.000".
class TimeConvertor {
public:
    static std::string stringFromTime(const boost::posix_time::ptime& time);
    // Not-a-date-time for a text that does not hold a valid time.
    static boost::posix_time::ptime timeFromString(const std::string& text);
    static std::string JSONStringFromTime(const boost::posix_time::ptime& time);
};
