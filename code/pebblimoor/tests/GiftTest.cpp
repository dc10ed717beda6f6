/*
 * Checks the prize draw, the countdown and the reminder of a Gift whose character, clock and score
 * are mocks. The score supplies the length and start of the period and the clock supplies the
 * current time, so periodRunning() can place the gift at any point of its period. Prize limits and
 * reminders go through the character.
 */
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <climits>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/Test/ScoreMock.h"
#include "code/pebblimoor/gifts/Gift.h"

using boost::posix_time::ptime;
using boost::posix_time::seconds;
using ::testing::_;
using ::testing::DoAll;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgReferee;

namespace {

const ptime kPeriodStart(boost::gregorian::date(2024, 3, 1));

class GiftTest : public ::testing::Test {
protected:
    // A period of `period` seconds started at kPeriodStart, seen `elapsed` seconds later.
    void periodRunning(int period, int elapsed) {
        ON_CALL(score, getValue()).WillByDefault(Return(period));
        // The start time comes back through the reference argument, and the returned true says
        // that one is stored.
        ON_CALL(score, getSaveTime(_)).WillByDefault(DoAll(SetArgReferee<0>(kPeriodStart), Return(true)));
        ON_CALL(clock, getLocalTime()).WillByDefault(Return(kPeriodStart + seconds(elapsed)));
    }

    NiceMock<GameCharacterMock> character;
    NiceMock<KZS::Moclock> clock;
    NiceMock<ScoreMock> score;
    // Built from the three mocks above, so it must stay declared after them.
    Gift gift{character, clock, score};
};

TEST_F(GiftTest, EmptyPrizeRangeAnswersTheMinimum) {
    // Neither an empty range nor a reversed one such as 500..400 has anything to draw from, so the
    // minimum is the answer.
    const struct {
        int minPrize;
        int maxPrize;
    } ranges[] = {{500, 500}, {500, 400}};
    for (const auto& range : ranges) {
        ON_CALL(character, getGiftMinPrize()).WillByDefault(Return(range.minPrize));
        ON_CALL(character, getGiftMaxPrize()).WillByDefault(Return(range.maxPrize));
        EXPECT_EQ(gift.getRandomPrize(), range.minPrize) << range.minPrize << ".." << range.maxPrize;
    }
}

// The maximum is exclusive: 100 and 103 allow 100, 101 and 102.
TEST_F(GiftTest, PrizeNeverReachesTheMaximum) {
    ON_CALL(character, getGiftMinPrize()).WillByDefault(Return(100));
    ON_CALL(character, getGiftMaxPrize()).WillByDefault(Return(103));
    for (int draw = 0; draw < 100; ++draw) {
        int prize = gift.getRandomPrize();
        EXPECT_TRUE(prize >= 100 && prize < 103) << prize;
    }
}

TEST_F(GiftTest, RemainingTimeCountsDownToZero) {
    // 2500 of 10000 seconds gone leaves 7500, or 75 percent. Past the end both values stay at 0
    // and do not go negative.
    const struct {
        int elapsed;
        int seconds;
        float percent;
    } cases[] = {{2500, 7500, 75.0f}, {10000, 0, 0.0f}, {999999, 0, 0.0f}};
    for (const auto& test : cases) {
        periodRunning(10000, test.elapsed);
        EXPECT_EQ(gift.getRemainingTimeInSeconds(), test.seconds) << test.elapsed;
        EXPECT_EQ(gift.getRemainingTimeInPercents(), test.percent) << test.elapsed;
    }
}

// The clock set back further than an int of seconds: the gift is far off, not ready.
TEST_F(GiftTest, AClockSetFarBackLeavesTheGiftFarOff) {
    periodRunning(2000000000, -2000000000);
    // The difference is 4000000000 seconds, more than an int holds, so the result is capped.
    // Wrapping round would give a negative number and make the gift look ready.
    EXPECT_EQ(gift.getRemainingTimeInSeconds(), INT_MAX);
}

TEST_F(GiftTest, PercentWithoutAnyPeriodIsZero) {
    // Both the stored period and the character's are zero, which leaves nothing to divide by.
    periodRunning(0, 10);
    ON_CALL(character, getGiftPeriod()).WillByDefault(Return(0));
    EXPECT_EQ(gift.getRemainingTimeInPercents(), 0.0f);
}

TEST_F(GiftTest, ReminderCoversTheRemainingTime) {
    periodRunning(600, 100);
    EXPECT_CALL(character, scheduleNotification("GiftReady", 500)).Times(1);
    gift.applicationDidEnterBackground();

    periodRunning(600, 600);
    // gmock tries the newest expectation first, so from here on any reminder fails the test,
    // whether the period is over or no start time is stored.
    EXPECT_CALL(character, scheduleNotification(_, _)).Times(0);
    gift.applicationDidEnterBackground();
    ON_CALL(score, getSaveTime(_)).WillByDefault(Return(false));
    gift.applicationDidEnterBackground();

    EXPECT_CALL(character, unscheduleNotification("GiftReady")).Times(1);
    gift.applicationDidBecomeActive();
}

}  // namespace
