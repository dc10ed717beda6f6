/*
 * Exercises one Gift against mocked prize settings, clock and stored score, before and after it is
 * scheduled. No real time passes: the clock mock plays back a scripted list of readings, and the
 * score mock supplies the saved time from which the countdown is measured. Since the mocked calls
 * are counted, the statements in the test body must keep their order.
 */
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/Test/ScoreMock.h"
#include "code/pebblimoor/gifts/Gift.h"

using ::testing::_;
using ::testing::DoAll;
using ::testing::Return;
using ::testing::SetArgReferee;

int __test_unit_TestGift() { return 0; }

TEST(Gift, giftOperations) {
    using boost::posix_time::ptime;
    using boost::posix_time::seconds;

    KZS::Moclock clock;
    ScoreMock score;
    GameCharacterMock gameCharacterMock;
    const ptime t0(boost::gregorian::date(2013, 10, 29));
    const ptime t1 = t0 + seconds(300);
    const ptime t2 = t0 + seconds(600);
    const ptime t3 = t0 + seconds(86400);
    const int restockTime = 86400;

    EXPECT_CALL(gameCharacterMock, getGiftMinPrize()).Times(3).WillRepeatedly(Return(100));
    EXPECT_CALL(gameCharacterMock, getGiftMaxPrize()).Times(3).WillRepeatedly(Return(10000));
    EXPECT_CALL(gameCharacterMock, getGiftPeriod()).Times(1).WillOnce(Return(restockTime));
    EXPECT_CALL(score, setValue(restockTime)).Times(1);
    EXPECT_CALL(score, getValue()).Times(12).WillRepeatedly(Return(restockTime));
    EXPECT_CALL(clock, getLocalTime())
        .Times(8)
        .WillOnce(Return(t0))
        .WillOnce(Return(t0))
        .WillOnce(Return(t1))
        .WillOnce(Return(t1))
        .WillOnce(Return(t2))
        .WillOnce(Return(t2))
        .WillOnce(Return(t3))
        .WillOnce(Return(t3));
    // The first lookup reports no saved time, which goes with the -1 result below; the other eight
    // hand back t0 through the reference argument, two for each of the four loop rounds.
    EXPECT_CALL(score, getSaveTime(_))
        .Times(9)
        .WillOnce(Return(false))
        .WillRepeatedly(DoAll(SetArgReferee<0>(t0), Return(true)));

    Gift gift(gameCharacterMock, clock, score);

    int prize = gift.getRandomPrize();
    EXPECT_TRUE((prize >= 100) && (prize <= 10000));
    EXPECT_EQ(gift.getRemainingTimeInSeconds(), -1);
    EXPECT_TRUE(gift.schedule());
    prize = gift.getRandomPrize();
    EXPECT_TRUE((prize >= 100) && (prize <= 10000));

    // Both queries in a round get the same clock reading, hence the paired values above: at t1 the
    // result is 86400 - 300 = 86100, and at t3 it is 0.
    for (int remaining : {86400, 86100, 85800, 0}) {
        EXPECT_EQ(gift.getRemainingTimeInSeconds(), remaining);
        EXPECT_EQ(gift.getRemainingTimeInPercents(), 100.0f * remaining / restockTime)
            << remaining << " s left";
    }

    prize = gift.getRandomPrize();
    EXPECT_TRUE((prize >= 100) && (prize <= 10000));
}
