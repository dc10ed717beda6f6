#pragma once

#include "kzs/Clock.h"

namespace KZS {

// The wall clock in whole seconds, read through the process's time seam (SystemTime).
class SecondResolutionClock : public Clock {
public:
    boost::posix_time::ptime getLocalTime() const override;
    boost::posix_time::ptime getUniversalTime() const override;
};

}  // namespace KZS
