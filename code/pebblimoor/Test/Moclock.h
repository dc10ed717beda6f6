#pragma once

#include <gmock/gmock.h>

#include "kzs/Clock.h"

namespace KZS {

// A clock that tells the time the test sets.
class Moclock : public Clock {
public:
    Moclock();
    ~Moclock() override;

    MOCK_METHOD(boost::posix_time::ptime, getLocalTime, (), (const, override));
    MOCK_METHOD(boost::posix_time::ptime, getUniversalTime, (), (const, override));
};

}  // namespace KZS
