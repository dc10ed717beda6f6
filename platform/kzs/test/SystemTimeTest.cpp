/*
 * Checks that SystemTime stops at its earliest and latest times and logs each arrival there once,
 * by counting log lines in the shared diagnostics record.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "kzs/SystemTime.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"

namespace {

using boost::posix_time::seconds;
using boost::posix_time::time_from_string;
using KZS::SystemTime;

std::size_t heldLines() {
    std::size_t count = 0;
    for (const auto& line : KZS::DiagnosticsRecord::instance().logs())
        if (line.text.find("held at") != std::string::npos) ++count;
    return count;
}

TEST(SystemTimeTest, AClockPushedPastAnEndIsHeldThereAndSaysSoOnce) {
    KZS::DiagnosticsRecord::instance().clear();
    SystemTime::set(time_from_string("2026-12-01 10:00:00"));
    // 10^12 seconds is over 31,000 years, far past the last year Boost can represent.
    SystemTime::advance(seconds(1000000000) * 1000);
    EXPECT_EQ(SystemTime::universalTime(), SystemTime::latest());
    for (int frame = 0; frame < 30; ++frame) SystemTime::advance(boost::posix_time::milliseconds(33));
    EXPECT_EQ(SystemTime::universalTime(), SystemTime::latest());
    EXPECT_EQ(heldLines(), 1u) << "frames at the end say nothing new";

    SystemTime::advance(seconds(-60));
    // Sixty seconds back and 120 forward would end 60 past the limit, so the clock is held a
    // second time.
    SystemTime::advance(seconds(120));
    EXPECT_EQ(heldLines(), 2u) << "reached again after leaving it";

    SystemTime::set(SystemTime::earliest() + seconds(1));
    SystemTime::advance(seconds(-2));
    // The first step already reached the start; this one must add no fourth line.
    SystemTime::advance(seconds(-2));
    EXPECT_EQ(SystemTime::universalTime(), SystemTime::earliest());
    EXPECT_EQ(heldLines(), 3u);
    SystemTime::useRealTime();
}

}  // namespace
