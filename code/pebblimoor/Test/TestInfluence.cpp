/*
 * Checks an InfluenceManager built from a plist: sizing an influence, creating and applying
 * influences, and paying coins for taps. The character mock verifies which influences reach it,
 * and the clock mock supplies the time that governs the pause between coin series. The tap test
 * depends on call order, since the manager carries its tap progress from one call to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/levels/InfluenceManager.h"
#include "common/services/QXDictionaryUtils.h"
#include "qxzorb/QXDictionary.h"

using boost::gregorian::date;
using boost::posix_time::ptime;
using boost::posix_time::seconds;
using ::testing::_;
using ::testing::Return;

int __test_unit_TestInfluence() { return 0; }

namespace {

const char* const kInfluenceFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>Sizes</key>\n"
    "  <array> <integer>10</integer> <integer>30</integer> <integer>50</integer> </array>\n"
    "  <key>Coins</key>\n"
    "  <dict>\n"
    "    <key>CoinValue</key> <integer>5</integer>\n"
    "    <key>ClicksForCoin</key> <integer>3</integer>\n"
    "    <key>ClicksSeriesLength</key> <integer>3</integer>\n"
    "    <key>DelayBetweenSeries</key> <integer>60</integer>\n"
    "  </dict>\n"
    "</dict>\n"
    "</plist>";

const ptime T0(date(2013, 10, 29));
// 61 seconds is just past the DelayBetweenSeries of 60, so a new coin series can start at T1.
const ptime T1 = T0 + seconds(61);

}  // namespace

TEST(Influence, influenceManagerOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kInfluenceFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    KZS::Moclock clock;
    EXPECT_CALL(clock, getLocalTime()).Times(1).WillOnce(Return(T0));
    GameCharacterMock gameCharacterMock;
    InfluenceManager influenceManager(gameCharacterMock, clock);
    EXPECT_TRUE(influenceManager.build(plist));

    // The size is the number of Sizes limits (10, 30, 50) that the total exceeds: 30 exceeds only
    // 10 and gives 1, while 60 exceeds all three and gives 3. Zero and negative totals give 0.
    const struct {
        int total;
        int size;
    } sizes[] = {{-10, 0}, {0, 0}, {5, 0}, {10, 0}, {20, 1}, {30, 1}, {40, 2}, {50, 2}, {60, 3}, {100, 3}};
    for (const auto& size : sizes)
        EXPECT_EQ(influenceManager.getSizeForInfluence(size.total), size.size) << "total " << size.total;

    const GameCharacterMock::Influencees firstBatch[] = {
        {{"xp", 100}}, {{"Hunger", 10}}, {{"Love", 20}}, {{"Fun", 30}}, {{"Energy", 40}}};
    EXPECT_CALL(gameCharacterMock, postNotification("CreateInfluence", _)).Times(5);
    for (const auto& influencees : firstBatch) {
        EXPECT_CALL(gameCharacterMock, applyInfluence(influencees.front().first, influencees.front().second))
            .Times(1)
            .WillOnce(Return(true));
    }
    for (const auto& influencees : firstBatch) influenceManager.createInfluence(influencees);
    // Ids are expected to count up from 0 in order of creation, so 0 to 4 address the first batch.
    for (int id = 0; id < 5; ++id) influenceManager.applyInfluence(id);

    const GameCharacterMock::Influencees secondBatch[] = {
        {{"xp", 200}}, {{"Hunger", 50}}, {{"Love", 60}}, {{"Fun", 70}}, {{"Energy", 80}}};
    EXPECT_CALL(gameCharacterMock, postNotification("CreateInfluence", _)).Times(5);
    for (const auto& influencees : secondBatch) {
        EXPECT_CALL(gameCharacterMock, applyInfluence(influencees.front().first, influencees.front().second))
            .Times(1)
            .WillOnce(Return(true));
    }
    for (const auto& influencees : secondBatch) influenceManager.createInfluence(influencees);
    // This must reach the second batch alone: the expectations for the first batch are already
    // used up, so applying one of those influences again would fail the test.
    influenceManager.applyAllInfluences();
}

TEST(Influence, clickForCoinsOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kInfluenceFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    KZS::Moclock clock;
    EXPECT_CALL(clock, getLocalTime()).Times(1).WillOnce(Return(T0));
    GameCharacterMock gameCharacterMock;
    InfluenceManager influenceManager(gameCharacterMock, clock);
    EXPECT_TRUE(influenceManager.build(plist));

    // Every third tap pays 5 (ClicksForCoin 3, CoinValue 5). After three payouts
    // (ClicksSeriesLength 3), at tap 9, the series is spent and the other nine taps pay nothing
    // while the clock stands still.
    const int series[] = {0, 0, 5, 0, 0, 5, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (ptime now : {T0, T1}) {
        SCOPED_TRACE(now == T0 ? "at T0" : "at T1");
        // The newest expectation takes over from the earlier ones, so the clock shows T1
        // throughout the second round. With six readings for 18 taps, most taps must not consult
        // the clock.
        EXPECT_CALL(clock, getLocalTime()).Times(6).WillRepeatedly(Return(now));
        for (int tap = 0; tap < 18; ++tap)
            EXPECT_EQ(influenceManager.getClickForCoinValue(), series[tap]) << "tap " << tap + 1;
    }
}
