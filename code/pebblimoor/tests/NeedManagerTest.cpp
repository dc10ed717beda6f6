/*
 * Tests how needs fall with time, answer in values and percentages, take influences and set the
 * boost reward. The fixture registers four scores at 80, builds a NeedManager from property-list
 * text and drives it through mocks of the character, clock and persistency. Time passes just when
 * a test changes m_now, and the persistency gives t0 as the save time, so the difference between
 * the two is the time a need has been falling.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/Test/GameDataPersistencyMock.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/needs/NeedManager.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/Scores.h"
#include "kzs/ScoresInternal.h"
#include "qxzorb/QXDictionary.h"

using boost::posix_time::ptime;
using boost::posix_time::seconds;
using ::testing::_;
using ::testing::DoAll;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::ReturnPointee;
using ::testing::SetArgReferee;

namespace {

const ptime t0(boost::gregorian::date(2014, 4, 10));

std::string needsFixture(const std::string& needs) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>" + needs +
           "</dict>\n</plist>";
}

// The off-game rate is text, so a test can pass a value such as -1e-12 exactly as it would stand
// in a configuration.
std::string plainNeed(const std::string& id, const std::string& offGameRate = "-0.0001") {
    return "<key>" + id + "</key><dict><key>OnGameChangeRate</key><real>-0.001</real>" +
           "<key>OffGameChangeRate</key><real>" + offGameRate + "</real>" +
           "<key>OnGameSleepChangePoints</key><array><dict><key>MinLevel</key><integer>1</integer>" +
           "<key>ChangePoints</key><real>-1</real></dict></array></dict>";
}

// Needs of capacity 100 stored at 80, all saved at t0, in a storage whose save times come from
// the persistency.
class NeedManagerTest : public ::testing::Test {
protected:
    NeedManagerTest() : m_storage(m_persistency, m_clock), m_scores(m_storage), m_now(t0) {
        // ReturnPointee reads m_now at each call. Return(m_now) would copy it once, and the clock
        // would stay at t0.
        ON_CALL(m_clock, getLocalTime()).WillByDefault(ReturnPointee(&m_now));
        // Nothing is loaded, so the scores keep the 80 they are registered with below.
        ON_CALL(m_persistency, loadScore(_, _)).WillByDefault(Return(false));
        // Fills the second parameter, an output reference, with t0 and reports success.
        ON_CALL(m_persistency, loadScoreSaveTime(_, _))
            .WillByDefault(DoAll(SetArgReferee<1>(t0), Return(true)));
        ON_CALL(m_character, getNeedCapacity(_)).WillByDefault(Return(100));
        ON_CALL(m_character, getCurrentLevel()).WillByDefault(Return(1));
        for (const char* id : {"Fun", "Hunger", "HealthGeneral", "HealthDoctor"})
            m_storage.registerScore(id, 80, false, 1000, 0, false);
    }

    bool build(const std::string& needs) {
        qxzorb::QXDictionary* section = QXDictUtils::xmlToDictionary(needsFixture(needs));
        // A fixture that does not parse gives the same false as a rejected configuration.
        return section && m_needs.build(section, m_scores);
    }

    NiceMock<KZS::Moclock> m_clock;
    NiceMock<KZS::GameDataPersistencyMock> m_persistency;
    KZS::ScoresInternal m_storage;
    KZS::Scores m_scores;
    NiceMock<GameCharacterMock> m_character;
    // Takes the character and the clock by their members, so it must be declared after both.
    NeedManager m_needs{m_character, m_clock};
    ptime m_now;
};

// A configuration update may drop the need stored at the last background; the drop then
// treats every need as not drawn, and the stale key goes.
TEST_F(NeedManagerTest, ReturnDropsEveryNeedAlsoWhenTheStoredNeedIsGone) {
    ASSERT_TRUE(build(plainNeed("Fun") + plainNeed("Hunger")));
    const struct {
        const char* stored;
        int fun;
        int hunger;
    } cases[] = {{"Hunger", 30, 0}, {"Removed", 30, 30}};
    // The stored need falls at the full rate: 10100 s take 101 from 80, and the value stops at 0.
    // Other needs fall at half of it, losing 50.5 and ending at 30. With "Removed" stored, no need
    // matches, so both end at 30.
    for (const auto& returning : cases) {
        SCOPED_TRACE(returning.stored);
        // The first round has lowered the scores, so each round puts them back to 80.
        for (const char* id : {"Fun", "Hunger"}) m_scores.getScore(id)->setValue(80);
        m_now = t0 + seconds(10100);  // -0.01 a second at the full rate, -0.005 at half of it
        EXPECT_CALL(m_character, getData(_)).WillRepeatedly(Return(""));
        // gmock tries the newest expectation first, so this one has to come after the general
        // getData above or it would not be reached.
        EXPECT_CALL(m_character, getData("randomNeed")).WillRepeatedly(Return(returning.stored));
        EXPECT_CALL(m_character, saveData("randomNeed", "", true)).Times(1).WillOnce(Return(true));
        m_needs.applicationDidBecomeActive();
        // Back at the save time, so that no elapsed time lowers the values further while they are
        // read.
        m_now = t0;
        EXPECT_EQ(m_needs.getNeedValue("Fun"), returning.fun);
        EXPECT_EQ(m_needs.getNeedValue("Hunger"), returning.hunger);
        ::testing::Mock::VerifyAndClearExpectations(&m_character);
    }
}

// A rate near zero puts the reminder further off than an int holds: it is never due
// (a wrapped count would have sent it at once).
TEST_F(NeedManagerTest, ARateNearZeroSchedulesNoReminderOverflow) {
    // With capacity 100 this is 1e-10 a second. Losing a single point takes 1e10 seconds, well
    // past the int limit of 2147483647.
    ASSERT_TRUE(build(plainNeed("Fun", "-1e-12")));
    EXPECT_CALL(m_character, scheduleNotification("FunNeeded", _)).Times(0);
    m_needs.applicationDidEnterBackground();
}

TEST_F(NeedManagerTest, NeedsWithoutCapacityAnswerZeroPercent) {
    // Replaces the constructor's capacity of 100, since the latest matching ON_CALL wins. A
    // percentage would now divide by zero, and 0 is expected in its place.
    ON_CALL(m_character, getNeedCapacity(_)).WillByDefault(Return(0));
    // Health has an empty SubNeeds dictionary, so there is no part from which a capacity or value
    // could come.
    ASSERT_TRUE(build(plainNeed("Fun") + "<key>Health</key><dict><key>SubNeeds</key><dict/></dict>"));
    EXPECT_EQ(m_needs.getNeedValueInPercents("Fun"), 0);
    EXPECT_EQ(m_needs.getNeedValueInPercents("Health"), 0);
    EXPECT_EQ(m_needs.getNeedCapacity("Health"), 0);
    EXPECT_EQ(m_needs.applyInfluenceOnNeed("Health", 10), 0);
    EXPECT_EQ(m_needs.getAverageNeedValueInPercents(), 0.0f);
}

TEST_F(NeedManagerTest, CompoundNeedSharesAnInfluenceByCapacity) {
    EXPECT_CALL(m_character, getNeedCapacity("HealthGeneral")).WillRepeatedly(Return(100));
    EXPECT_CALL(m_character, getNeedCapacity("HealthDoctor")).WillRepeatedly(Return(300));
    ASSERT_TRUE(build("<key>Health</key><dict><key>SubNeeds</key><dict>" + plainNeed("HealthGeneral") +
                      plainNeed("HealthDoctor") + "</dict></dict>"));
    // Starting from 0, the compound value at the end consists of nothing but the influences
    // applied here.
    for (const char* id : {"HealthGeneral", "HealthDoctor"}) m_scores.getScore(id)->setValue(0);
    EXPECT_EQ(m_needs.applyInfluenceOnNeed("Health", 40), 0) << "the compound need's own id reaches nothing";
    EXPECT_EQ(m_needs.applyInfluenceOnNeed("HealthDoctor", 40), 40);
    // The 40 comes from the second call alone; had the influence on "Health" reached a part as
    // well, the sum would be higher.
    EXPECT_EQ(m_needs.getNeedValue("Health"), 40);
}

TEST_F(NeedManagerTest, NeedWithoutScoreFailsTheBuild) {
    // The fixture registers no score named Love, so the build is refused and the need is not kept.
    EXPECT_FALSE(build(plainNeed("Love")));
    EXPECT_FALSE(m_needs.hasNeed("Love"));
}

TEST_F(NeedManagerTest, BoostPercentageByRemainingTime) {
    ASSERT_TRUE(
        build("<key>RVModifier</key><dict><key>MinTimeToDisplaySeconds</key><integer>60</integer>"
              "<key>DefaultRewardPercentage</key><integer>25</integer><key>Timings</key><array>"
              "<dict><key>HighLimitMinutes</key><integer>120</integer><key>RewardPercentage</"
              "key><integer>50</integer></dict>"
              "<dict><key>HighLimitMinutes</key><integer>30</integer><key>RewardPercentage</"
              "key><integer>100</integer></dict>"
              "<dict><key>HighLimitMinutes</key><integer>10000</integer><key>RewardPercentage</"
              "key><integer>5</integer></dict>"
              "</array></dict>"));
    EXPECT_TRUE(m_needs.isBoostConfigurable());
    EXPECT_EQ(m_needs.getBoostRVMinTime(), 60);
    // The smallest limit in seconds, 30 minutes times 60, although it is listed second: the order
    // of the timings does not matter.
    EXPECT_EQ(m_needs.getBoostRVMinTiming(), 1800);
    const struct {
        int seconds;
        int percentage;
    } cases[] = {{0, 100}, {1799, 100}, {1800, 50}, {7199, 50}, {7200, 25}, {1000000, 25}};
    for (const auto& boost : cases)
        EXPECT_EQ(m_needs.getBoostRVPercentage(boost.seconds), boost.percentage) << boost.seconds << " s";
}

}  // namespace
