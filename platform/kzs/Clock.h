#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace KZS {

// A source of the current time.
class Clock {
public:
    virtual boost::posix_time::ptime getLocalTime() const = 0;
    virtual boost::posix_time::ptime getUniversalTime() const = 0;
    virtual ~Clock() {}
};

}  // namespace KZS
