/*
 * Checks that the clock drops the fraction of a second from the time set in SystemTime, for
 * universal and local time alike.
 */
#include <gtest/gtest.h>

#include <boost/date_time/c_local_time_adjustor.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "kzs/SecondResolutionClock.h"
#include "kzs/SystemTime.h"

TEST(SecondResolutionClock, ReadsTheTimeSeamInWholeSeconds) {
    using namespace boost::posix_time;
    const ptime set = time_from_string("2013-10-29 10:20:30.750");
    const ptime whole = time_from_string("2013-10-29 10:20:30");
    KZS::SystemTime::set(set);
    KZS::SecondResolutionClock clock;
    EXPECT_EQ(clock.getUniversalTime(), whole);
    EXPECT_EQ(clock.getLocalTime(), boost::date_time::c_local_adjustor<ptime>::utc_to_local(whole));
    // The set time is shared by the process, so later tests would inherit it.
    KZS::SystemTime::useRealTime();
}
