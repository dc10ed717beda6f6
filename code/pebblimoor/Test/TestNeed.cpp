/*
 * Checks how a need loses points as time passes, how influences change it, and how a manager
 * combines several needs. A need's current value is worked out on demand from the stored score,
 * the time it was saved and the clock, so the tests script these three together and move time by
 * hand. The single-need tests mock the score itself; the manager tests use score storage over a
 * mocked or stubbed persistency. Exact call counts make up much of what is checked, so a change in
 * how often a value is read can fail a test whose results are still right.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <set>
#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/Test/GameDataPersistencyMock.h"
#include "code/pebblimoor/Test/GameDataPersistencyStub.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/Test/ScoreMock.h"
#include "code/pebblimoor/needs/Need.h"
#include "code/pebblimoor/needs/NeedManager.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/Scores.h"
#include "kzs/ScoresInternal.h"
#include "qxzorb/QXDictionary.h"

using boost::gregorian::date;
using boost::posix_time::ptime;
using boost::posix_time::seconds;
using ::testing::_;
using ::testing::DoAll;
using ::testing::Return;
using ::testing::SetArgReferee;

int __test_unit_TestNeed() { return 0; }

namespace {

// OnGameChangeRate acts as a share of capacity per second: with a capacity of 100, -0.0025 takes
// 0.25 points a second, or 15 a minute. The sleep table plays no part in the expected values,
// because both tests using this list report the character as awake.
const char* const kNeedFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>OnGameChangeRate</key> <real>-0.0025</real>\n"
    "  <key>OnGameSleepChangePoints</key>\n"
    "  <array>\n"
    "    <dict> <key>MinLevel</key> <integer>1</integer> <key>ChangePoints</key> <real>-1</real> </dict>\n"
    "  </array>\n"
    "</dict>\n"
    "</plist>";

// Health has no rate of its own here; its value comes from the two sub-needs. Each of them gets a
// capacity of 50 in the test, so together they make 100.
const char* const kCompoundNeedFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>Needs</key>\n"
    "  <dict>\n"
    "    <key>Health</key>\n"
    "    <dict>\n"
    "      <key>SubNeeds</key>\n"
    "      <dict>\n"
    "        <key>HealthGeneral</key>\n"
    "        <dict>\n"
    "          <key>OnGameChangeRate</key> <real>-0.0025</real>\n"
    "          <key>OnGameSleepChangePoints</key>\n"
    "          <array>\n"
    "            <dict> <key>MinLevel</key> <integer>1</integer> <key>ChangePoints</key> <real>-0.5</real> "
    "</dict>\n"
    "          </array>\n"
    "        </dict>\n"
    "        <key>HealthDoctor</key>\n"
    "        <dict>\n"
    "          <key>OnGameChangeRate</key> <real>-0.0025</real>\n"
    "          <key>OnGameSleepChangePoints</key>\n"
    "          <array>\n"
    "            <dict> <key>MinLevel</key> <integer>1</integer> <key>ChangePoints</key> <real>-0.5</real> "
    "</dict>\n"
    "          </array>\n"
    "        </dict>\n"
    "      </dict>\n"
    "    </dict>\n"
    "  </dict>\n"
    "</dict>\n"
    "</plist>";

// Love falls twice as fast as the other needs, but the test that uses this list keeps the clock
// still, so no rate shows up in its numbers.
const char* const kNeedManagerFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>Needs</key>\n"
    "  <dict>\n"
    "    <key>Hunger</key>\n"
    "    <dict>\n"
    "      <key>OnGameChangeRate</key> <real>-0.0025</real>\n"
    "      <key>OnGameSleepChangePoints</key>\n"
    "      <array> <dict> <key>MinLevel</key> <integer>1</integer> <key>ChangePoints</key> <real>-1</real> "
    "</dict> </array>\n"
    "    </dict>\n"
    "    <key>Love</key>\n"
    "    <dict>\n"
    "      <key>OnGameChangeRate</key> <real>-0.005</real>\n"
    "      <key>OnGameSleepChangePoints</key>\n"
    "      <array> <dict> <key>MinLevel</key> <integer>1</integer> <key>ChangePoints</key> <real>-1</real> "
    "</dict> </array>\n"
    "    </dict>\n"
    "    <key>Fun</key>\n"
    "    <dict>\n"
    "      <key>OnGameChangeRate</key> <real>-0.0025</real>\n"
    "      <key>OnGameSleepChangePoints</key>\n"
    "      <array> <dict> <key>MinLevel</key> <integer>1</integer> <key>ChangePoints</key> <real>-1</real> "
    "</dict> </array>\n"
    "    </dict>\n"
    "    <key>Energy</key>\n"
    "    <dict>\n"
    "      <key>OnGameChangeRate</key> <real>-0.0025</real>\n"
    "      <key>OnGameSleepChangePoints</key>\n"
    "      <array> <dict> <key>MinLevel</key> <integer>1</integer> <key>ChangePoints</key> <real>-1</real> "
    "</dict> </array>\n"
    "    </dict>\n"
    "  </dict>\n"
    "</dict>\n"
    "</plist>";

// Built from a date alone, so it is midnight of that day. The other times in these tests are
// offsets from it, and only the differences matter to the expected values.
const ptime t0(date(2013, 10, 29));

// Gives null both when the key is missing, since dynamic_cast passes null through, and when the
// entry is not a dictionary. Callers must check the result, and plist itself must not be null.
qxzorb::QXDictionary* needsSection(qxzorb::QXDictionary* plist) {
    return dynamic_cast<qxzorb::QXDictionary*>(plist->objectForKey("Needs"));
}

}  // namespace

TEST(Need, getNeedValue) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kNeedFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    GameCharacterMock gameCharacterMock;
    ScoreMock score;
    KZS::Moclock clock;
    EXPECT_CALL(score, setMaxValue(100)).Times(1);
    EXPECT_CALL(score, setMinValue(0)).Times(1);
    // The stored value stays 100 through all five reads: getValue computes the loss afresh each
    // time and does not write it back. The loss is therefore measured from the same save time t0
    // at each step, not from the previous read.
    EXPECT_CALL(score, getValue()).Times(5).WillRepeatedly(Return(100));
    EXPECT_CALL(score, getSaveTime(_)).Times(5).WillRepeatedly(DoAll(SetArgReferee<0>(t0), Return(true)));
    // One clock answer serves one getValue call, in order, so these offsets line up with the
    // expected list at the end of the test.
    EXPECT_CALL(clock, getLocalTime())
        .Times(5)
        .WillOnce(Return(t0))
        .WillOnce(Return(t0 + seconds(60)))
        .WillOnce(Return(t0 + seconds(120)))
        .WillOnce(Return(t0 + seconds(240)))
        .WillOnce(Return(t0 + seconds(480)));
    EXPECT_CALL(gameCharacterMock, getNeedCapacity("hunger")).Times(1).WillOnce(Return(100));
    EXPECT_CALL(gameCharacterMock, isInSleepingMode()).Times(5).WillRepeatedly(Return(false));
    // Five of the six level reads match the five getValue calls, and the remaining one belongs to
    // setting the need up, when its capacity is asked for once.
    EXPECT_CALL(gameCharacterMock, getCurrentLevel()).Times(6).WillRepeatedly(Return(1));

    Need need("hunger", gameCharacterMock, score, clock);
    EXPECT_TRUE(need.build(plist));

    // At 0.25 points a second the losses are 0, 15, 30, 60 and 120. The last would give 100 - 120
    // = -20, so it shows that the value stops at 0.
    for (int expected : {100, 85, 70, 40, 0}) EXPECT_EQ(need.getValue(), expected);
}

TEST(Need, applyInfluence) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kNeedFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    const ptime t1 = t0 + seconds(60);
    const ptime t2 = t0 + seconds(120);
    const ptime t3 = t0 + seconds(180);
    const ptime t4 = t0 + seconds(240);
    GameCharacterMock gameCharacterMock;
    ScoreMock score;
    KZS::Moclock clock;
    EXPECT_CALL(score, setMaxValue(100)).Times(1);
    EXPECT_CALL(score, setMinValue(0)).Times(1);
    EXPECT_CALL(score, increaseValue(_)).Times(2);
    // Since increaseValue is mocked and stores nothing, these answers play the part of the updated
    // score. They go with the save times and clock answers below, one of each per call on the
    // need: 45 is what the first influence leaves, and 35 what the second leaves.
    EXPECT_CALL(score, getValue())
        .Times(5)
        .WillOnce(Return(100))
        .WillOnce(Return(100))
        .WillOnce(Return(45))
        .WillOnce(Return(45))
        .WillOnce(Return(35));
    EXPECT_CALL(score, getSaveTime(_))
        .Times(5)
        .WillOnce(DoAll(SetArgReferee<0>(t0), Return(true)))
        .WillOnce(DoAll(SetArgReferee<0>(t0), Return(true)))
        .WillOnce(DoAll(SetArgReferee<0>(t1), Return(true)))
        .WillOnce(DoAll(SetArgReferee<0>(t1), Return(true)))
        .WillOnce(DoAll(SetArgReferee<0>(t3), Return(true)));
    EXPECT_CALL(clock, getLocalTime())
        .Times(5)
        .WillOnce(Return(t0))
        .WillOnce(Return(t1))
        .WillOnce(Return(t2))
        .WillOnce(Return(t3))
        .WillOnce(Return(t4));
    EXPECT_CALL(gameCharacterMock, getNeedCapacity("hunger")).Times(1).WillOnce(Return(100));
    EXPECT_CALL(gameCharacterMock, isInSleepingMode()).Times(5).WillRepeatedly(Return(false));
    EXPECT_CALL(gameCharacterMock, getCurrentLevel()).Times(8).WillRepeatedly(Return(1));

    Need need("hunger", gameCharacterMock, score, clock);
    EXPECT_TRUE(need.build(plist));

    EXPECT_EQ(need.getValue(), 100);
    need.applyInfluence(-40);
    // The influence of -40 comes after 60 seconds: 100 - 15 - 40 = 45, saved at t1. This read is
    // 60 seconds later, so 45 - 15 = 30.
    EXPECT_EQ(need.getValue(), 30);
    need.applyInfluence(20);
    // The influence of 20 is applied at t3, 120 seconds after the save at t1: 45 - 30 + 20 = 35.
    // One minute later 15 more points are gone, which leaves 20. The loss so far has to be settled
    // before the influence is added, because the save time moves forward with it.
    EXPECT_EQ(need.getValue(), 20);
}

TEST(Need, getCompoundNeedValue) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kCompoundNeedFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);
    ASSERT_TRUE(plist->objectForKey("Needs"));
    qxzorb::QXDictionary* needs = needsSection(plist);
    ASSERT_TRUE(needs);

    KZS::Moclock clock;
    GameCharacterMock gameCharacterMock;
    KZS::GameDataPersistencyMock persistency;
    KZS::ScoresInternal storage(persistency, clock);
    KZS::Scores scores(storage);

    const ptime reads[] = {t0, t0 + seconds(60), t0 + seconds(120), t0 + seconds(240), t0 + seconds(480)};
    {
        // The reference keeps the expectation open so that its answers can be added in a loop. Two
        // answers cover the storing of the two starting scores, and then each of the five reads
        // needs a pair, one per sub-need: 2 + 5 * 2 = 12. Both halves of a pair must be equal, or
        // the sub-needs would be computed for different moments.
        auto& localTime = EXPECT_CALL(clock, getLocalTime()).Times(12);
        localTime.WillOnce(Return(t0)).WillOnce(Return(t0));
        for (const ptime& read : reads) localTime.WillOnce(Return(read)).WillOnce(Return(read));
    }
    for (const char* subNeed : {"HealthGeneral", "HealthDoctor"}) {
        EXPECT_CALL(persistency, loadScoreSaveTime(subNeed, _))
            .Times(5)
            .WillRepeatedly(DoAll(SetArgReferee<1>(t0), Return(true)));
        // Reporting that no score is stored makes the registration below fall back on its starting
        // value of 50 and save it with a time, once per sub-need.
        EXPECT_CALL(persistency, loadScore(subNeed, _)).Times(1).WillOnce(Return(false));
        EXPECT_CALL(persistency, saveScore(subNeed, 50)).Times(1);
        EXPECT_CALL(persistency, saveScoreSaveTime(subNeed, _)).Times(1);
        EXPECT_CALL(gameCharacterMock, getNeedCapacity(subNeed)).Times(1).WillOnce(Return(50));
    }
    EXPECT_CALL(gameCharacterMock, isInSleepingMode()).Times(10).WillRepeatedly(Return(false));
    // Two level reads belong to setting up the two sub-needs, and ten to the five reads of both.
    EXPECT_CALL(gameCharacterMock, getCurrentLevel()).Times(12).WillRepeatedly(Return(1));

    // The expectations above have to be in place first, because registering a score already calls
    // the persistency and the clock.
    storage.registerScore("HealthGeneral", 50, false, 100, 0, false);
    storage.registerScore("HealthDoctor", 50, false, 100, 0, false);

    NeedManager needManager(gameCharacterMock, clock);
    EXPECT_TRUE(needManager.build(needs, scores));

    // Each sub-need loses 0.125 points a second and is brought to a whole number before the sum.
    // After 60 seconds each stands at 42.5, which counts as 43, so the total is 86 and not 85. At
    // 480 seconds each would be at -10 and is held at 0.
    for (int expected : {100, 86, 70, 40, 0}) EXPECT_EQ(needManager.getNeedValue("Health"), expected);
}

TEST(NeedManager, NeedManagerOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kNeedManagerFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);
    ASSERT_TRUE(plist->objectForKey("Needs"));
    qxzorb::QXDictionary* needs = needsSection(plist);
    ASSERT_TRUE(needs);

    KZS::Moclock clock;
    GameCharacterMock gameCharacterMock;
    KZS::GameDataPersistencyStub persistency;
    KZS::ScoresInternal storage(persistency, clock);
    KZS::Scores scores(storage);
    // Time never moves in this test, so nothing decays and each expected value is plain arithmetic
    // on the starting scores and influences.
    EXPECT_CALL(clock, getLocalTime()).WillRepeatedly(Return(t0));

    const char* const needIds[] = {"Hunger", "Love", "Fun", "Energy"};
    const int initialValues[] = {10, 20, 30, 40};
    for (int need = 0; need < 4; ++need)
        storage.registerScore(needIds[need], initialValues[need], false, 100, 0, false);

    // This is the total for the whole test, so adding or removing a query that reads the level
    // means counting again.
    EXPECT_CALL(gameCharacterMock, getCurrentLevel()).Times(36).WillRepeatedly(Return(1));
    const int capacities[] = {110, 120, 130, 140};
    for (int need = 0; need < 4; ++need)
        EXPECT_CALL(gameCharacterMock, getNeedCapacity(needIds[need]))
            .Times(1)
            .WillOnce(Return(capacities[need]));

    NeedManager needManager(gameCharacterMock, clock);
    const std::set<std::string> excluded;
    EXPECT_TRUE(needManager.build(needs, scores));

    // The parameter is a reference to an array of exactly four, in the order of needIds. A longer
    // list does not compile, and a shorter one is filled up with zeros.
    auto expectValues = [&](const int(&values)[4]) {
        for (int need = 0; need < 4; ++need)
            EXPECT_EQ(needManager.getNeedValue(needIds[need]), values[need]) << needIds[need];
    };
    auto expectCapacities = [&](const int(&expected)[4]) {
        for (int need = 0; need < 4; ++need)
            EXPECT_EQ(needManager.getNeedCapacity(needIds[need]), expected[need]) << needIds[need];
    };

    expectValues({10, 20, 30, 40});
    expectCapacities({110, 120, 130, 140});
    // Percentages are cut off, not rounded: 20 of 120 is 16.67 and gives 16, and 40 of 140 is
    // 28.57 and gives 28.
    const int percents[] = {9, 16, 23, 28};
    for (int need = 0; need < 4; ++need)
        EXPECT_EQ(needManager.getNeedValueInPercents(needIds[need]), percents[need]) << needIds[need];
    EXPECT_EQ(needManager.getAverageNeedValue(), 25);
    // 20 is the total value over the total capacity, 100 / 500. Averaging the four percentages
    // above would give 76 / 4 = 19.
    EXPECT_EQ(needManager.getAverageNeedValueInPercents(), 20);
    EXPECT_STREQ(needManager.getNeedWithLowestValue(excluded).c_str(), "Hunger");

    for (const char* needId : needIds)
        EXPECT_CALL(gameCharacterMock, getToolInfluenceOnNeed("tool1", needId, 1))
            .Times(1)
            .WillOnce(Return(10));
    needManager.applyToolInfluence("tool1", 1);
    // The tool adds 10 to each need, as scripted per need above, so 10 becomes 20 and so on.
    expectValues({20, 30, 40, 50});

    for (const char* needId : needIds) needManager.applyInfluenceOnNeed(needId, 10);
    expectValues({30, 40, 50, 60});
    EXPECT_EQ(needManager.getAverageNeedValue(), 45);
    EXPECT_STREQ(needManager.getNeedWithLowestValue(excluded).c_str(), "Hunger");

    const int newCapacities[] = {210, 220, 230, 240};
    // gMock tries the newest matching expectation first, so these answer the second round of
    // capacity queries. The earlier ones are already used up by their Times(1), and another call
    // to them would fail the test.
    for (int need = 0; need < 4; ++need)
        EXPECT_CALL(gameCharacterMock, getNeedCapacity(needIds[need]))
            .Times(1)
            .WillOnce(Return(newCapacities[need]));
    needManager.updateNeedsCapacities(1);
    expectCapacities({210, 220, 230, 240});
    // Raising the capacities leaves the values themselves alone: (30 + 40 + 50 + 60) / 4 is still
    // 45.
    EXPECT_EQ(needManager.getAverageNeedValue(), 45);
    EXPECT_STREQ(needManager.getNeedWithLowestValue(excluded).c_str(), "Hunger");

    // Refilling goes up to the new capacity of 210, above the 100 the score was registered with,
    // so the limit has to follow the capacity. The other needs must stay as they were.
    EXPECT_TRUE(needManager.refillNeed("Hunger"));
    expectValues({210, 40, 50, 60});
}
