/*
 * Feeds small property-list texts to BabyWantsManager and PeriodWithVariance and checks which want
 * is picked, how long a period lasts and which configurations are refused. Helpers produce
 * fragments that the tests join; the fixture parses the result, resets the manager and builds it.
 * The level and the need percentages come from a mocked character, so a test must set them before
 * the call that reads them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/idle/BabyWantsManager.h"
#include "code/pebblimoor/idle/PeriodWithVariance.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"
#include "kzs/testing/ExpectedAssertions.h"

using ManagerTestSupport::parse;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

// Like the helpers below, returns a key with its value and no outer dict, so that results can be
// joined with +. Ids go in unescaped and must not contain markup characters.
std::string period(const std::string& id, const std::string& keys) {
    return "<key>" + id + "</key> <dict>" + keys + "</dict>";
}

std::string timings(const std::string& timingDicts) {
    return "<key>Timings</key> <array>" + timingDicts + "</array>";
}

std::string wants(const std::string& wantEntries) {
    return "<key>Wants</key> <dict>" + wantEntries + "</dict>";
}

// Gives no limits, so the tests that use it rely on the default lower limit of 50 and upper limit
// of 90.
std::string needWant(const std::string& id, const std::string& needId, int priority) {
    return "<key>" + id + "</key> <dict> <key>NeedId</key> <string>" + needId +
           "</string> <key>Priority</key> <integer>" + std::to_string(priority) + "</integer> </dict>";
}

class BabyWantsManagerTest : public ::testing::Test {
protected:
    BabyWantsManagerTest() : manager(character) {
        ON_CALL(character, getCurrentLevel()).WillByDefault(Return(1));
    }

    // init comes before every build because several tests build the same manager repeatedly with
    // different tables.
    bool build(const std::string& body) {
        m_plist = parse(body);
        manager.init();
        return manager.build(m_plist.get());
    }

    void needsAt(int hunger, int hygiene) {
        ON_CALL(character, getNeedValueInPercents("Hunger")).WillByDefault(Return(hunger));
        ON_CALL(character, getNeedValueInPercents("Hygiene")).WillByDefault(Return(hygiene));
    }

    NiceMock<GameCharacterMock> character;

private:
    // Declared before the manager and so destroyed after it: the parsed dictionaries outlive the
    // object built from them.
    ManagerTestSupport::Plist m_plist;

protected:
    BabyWantsManager manager;
};

TEST_F(BabyWantsManagerTest, EmptyTimingsBuildButOfferNoPeriod) {
    ASSERT_TRUE(build(timings("") + wants("")));
    EXPECT_FALSE(manager.doesPeriodExists("Show"));
    EXPECT_FALSE(manager.isWantForced());
    EXPECT_FALSE(manager.isIntense("Show"));
    manager.increaseIntensity("Show");
    EXPECT_EQ(manager.getIntensityPercentage("Show"), 0);
    // Starts only here because getPeriod is the one call that asserts on a missing period; those
    // above simply answer false or 0.
    KZS::testing::ExpectedAssertions expected;
    EXPECT_EQ(manager.getPeriod("Show"), 0.0f);
}

// The range runs from period - variance + 1 to period + variance: 30 with 10 gives 21 to 40, not
// 20 to 40. The last row has no "Period" and shows its default of 30.
TEST(PeriodWithVarianceTest, DrawsWholeSecondsAroundThePeriod) {
    const struct {
        const char* keys;
        float lowest;
        float highest;
    } cases[] = {
        {"<key>Period</key> <integer>10</integer> <key>Variance</key> <integer>10</integer>", 1, 20},
        {"<key>Period</key> <integer>30</integer> <key>Variance</key> <integer>10</integer>", 21, 40},
        // Less than half a second of variance leaves nothing to draw.
        {"<key>Period</key> <integer>10</integer> <key>Variance</key> <real>0.3</real>", 10, 10},
        {"<key>Variance</key> <integer>0</integer>", 30, 30},
    };
    for (const auto& c : cases) {
        auto plist = parse(c.keys);
        PeriodWithVariance periodWithVariance("Show");
        ASSERT_TRUE(periodWithVariance.build(plist.get())) << c.keys;
        std::set<float> drawn;
        // The widest rows have 20 possible values. If they are equally likely, 400 draws miss a
        // given one with a chance of about 1 in 800 million, so both ends can be expected to turn
        // up.
        for (int i = 0; i < 400; ++i) drawn.insert(periodWithVariance.getPeriod());
        // The set is sorted, so its first and last elements are the smallest and largest draw.
        EXPECT_EQ(*drawn.begin(), c.lowest) << c.keys;
        EXPECT_EQ(*drawn.rbegin(), c.highest) << c.keys;
    }
}

// The limit is exact: 10 with 10 builds in the test above, 11 does not.
TEST(PeriodWithVarianceTest, VarianceBeyondThePeriodFailsTheBuild) {
    auto plist = parse("<key>Period</key> <integer>10</integer> <key>Variance</key> <integer>11</integer>");
    PeriodWithVariance periodWithVariance("Show");
    EXPECT_FALSE(periodWithVariance.build(plist.get()));
    EXPECT_TRUE(ManagerTestSupport::alerted("BabyWants Configuration Error",
                                            "Variance is bigger than Period for Show\n"));
}

TEST(PeriodWithVarianceTest, IntensityIsCappedAndAZeroMaximumCountsAsOne) {
    const struct {
        int maxCount;
        int steps;
        int percentage;
    } cases[] = {{2, 1, 50}, {2, 3, 100}, {3, 2, 66}, {0, 0, 0}, {0, 1, 100}};
    for (const auto& c : cases) {
        auto plist = parse("<key>IntenseWant</key> <true/> <key>IntenseMaxCount</key> <integer>" +
                           std::to_string(c.maxCount) + "</integer>");
        PeriodWithVariance periodWithVariance("Diaper");
        ASSERT_TRUE(periodWithVariance.build(plist.get()));
        EXPECT_TRUE(periodWithVariance.isIntense());
        for (int i = 0; i < c.steps; ++i) periodWithVariance.increaseIntensity();
        EXPECT_EQ(periodWithVariance.getIntensityPercentage(), c.percentage) << c.maxCount << " " << c.steps;
    }
}

// A lower number means a higher priority. In the tie row "bathroom" sorts before "kitchen", yet
// "kitchen" wins, so it is not the want ids that are compared but "Hunger" and "Hygiene".
TEST_F(BabyWantsManagerTest, NeedWantsRankByPriorityThenByTheLowerNeed) {
    const std::string timing = timings("<dict/>");
    const struct {
        int hungerPriority;
        int hygienePriority;
        int hunger;
        int hygiene;
        const char* want;
    } cases[] = {
        {1, 2, 40, 10, "kitchen"},   // priority first, though hygiene is lower
        {1, 1, 40, 10, "bathroom"},  // equal priorities: the lower need
        {1, 1, 30, 30, "kitchen"},   // exact tie: the need id that sorts first
        {1, 1, 50, 51, "kitchen"},   // at the lower limit (50) still a candidate, one above not
        {1, 1, 51, 51, ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(build(timing + wants(needWant("kitchen", "Hunger", c.hungerPriority) +
                                         needWant("bathroom", "Hygiene", c.hygienePriority))));
        needsAt(c.hunger, c.hygiene);
        EXPECT_EQ(manager.selectBabyWants({}), c.want) << c.hunger << " " << c.hygiene;
    }
}

TEST_F(BabyWantsManagerTest, LaterWantsOfANeedAreItsAlternatives) {
    ASSERT_TRUE(
        build(timings("<dict/>") + wants(needWant("A", "Hunger", 3) + needWant("B", "Hunger", 2) +
                                         needWant("C", "Hunger", 1) + needWant("soap", "Hygiene", 1))));
    // Being the first want of a need has nothing to do with priority: A has 3, the weakest of the
    // three.
    EXPECT_EQ(manager.getNeedBabyWants("Hunger"), "A");
    EXPECT_TRUE(manager.hasAlternativeWant("Hunger"));
    EXPECT_FALSE(manager.hasAlternativeWant("Hygiene"));

    needsAt(80, 80);
    // The current want is left out and the lowest number among the others wins: C with 1. From C
    // the choice is between A with 3 and B with 2, so B.
    EXPECT_EQ(manager.selectAlternativeWant("A", "Hunger"), "C");
    EXPECT_EQ(manager.selectAlternativeWant("C", "Hunger"), "B");
    EXPECT_EQ(manager.selectAlternativeWant("A", "Hygiene"), "");
    needsAt(91, 80);  // above the first want's upper limit of 90
    EXPECT_EQ(manager.selectAlternativeWant("A", "Hunger"), "");
}

TEST_F(BabyWantsManagerTest, ForcedTimingLetsNeedWantsIntoTheDraw) {
    const std::string wantTable =
        wants(needWant("kitchen", "Hunger", 1) +
              "<key>playground</key> <dict> <key>Weight</key> <integer>5</integer> </dict>");
    // At 80 both needs are above the lower limit, so "kitchen" can be chosen only when the timing
    // forces it.
    needsAt(80, 80);
    ASSERT_TRUE(build(timings("<dict/>") + wantTable));
    // The argument lists wants to leave out. With "playground" excluded, an empty result shows
    // that "kitchen" was not in the draw.
    EXPECT_EQ(manager.selectBabyWants({"playground"}), "");
    ASSERT_TRUE(build(timings("<dict> <key>ShowAnyWantOnNeedFull</key> <true/> </dict>") + wantTable));
    EXPECT_TRUE(manager.isWantForced());
    EXPECT_EQ(manager.selectBabyWants({"playground"}), "kitchen");
    EXPECT_EQ(manager.selectBabyWants({"playground", "kitchen"}), "");
}

TEST_F(BabyWantsManagerTest, TimingStaysWhenNoMinimumLevelIsReached) {
    const std::string body = timings("<dict> <key>MinLevel</key> <integer>2</integer>" + period("Show", "") +
                                     "</dict>"
                                     "<dict> <key>MinLevel</key> <integer>5</integer> </dict>") +
                             wants("");
    // Set before build, which already picks a timing by the current level.
    ON_CALL(character, getCurrentLevel()).WillByDefault(Return(0));
    ASSERT_TRUE(build(body));
    EXPECT_TRUE(manager.doesPeriodExists("Show"));  // the first timing, though level 0 is below it
    ON_CALL(character, getCurrentLevel()).WillByDefault(Return(6));
    manager.onLevelCompletion();
    EXPECT_FALSE(manager.doesPeriodExists("Show"));
    // Back at level 0 no minimum is reached, so the second timing stays in use. A return to the
    // first would make "Show" exist again.
    ON_CALL(character, getCurrentLevel()).WillByDefault(Return(0));
    manager.onLevelCompletion();
    EXPECT_FALSE(manager.doesPeriodExists("Show"));
}

TEST_F(BabyWantsManagerTest, BuildFailsOnABadPeriodOrWant) {
    const struct {
        std::string body;
        const char* title;
        // Each row expects a different text, so an alert left by an earlier row cannot satisfy a
        // later one.
        std::string text;
    } cases[] = {
        {timings("<dict> <key>Show</key> <integer>3</integer> </dict>") + wants(""),
         "BabyWants Configuration Error", "All period nodes must be dictionaries, but Show isn't\n"},
        // the periods are read also after a bad "MinLevel"
        {timings("<dict> <key>MinLevel</key> <array/> <key>Diaper</key> <integer>3</integer> </dict>") +
             wants(""),
         "BabyWants Configuration Error", "All period nodes must be dictionaries, but Diaper isn't\n"},
        {timings("<dict/>") + wants("<key>kitchen</key> <string>x</string>"),
         "Baby Wants Configuration Error", "All want nodes must be dictionaries, but kitchen isn't\n"},
        {timings("<dict/>") + wants("<key>dressup</key> <dict> <key>Weight</key> <array/> </dict>"),
         "BabyWants Configuration Error", "Missing attributes for dressup\n"},
        {wants(""), "Baby Wants Configuration Error", "Error reading or missing keys for Timing\n"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(build(c.body)) << c.body;
        // The title is checked along with the text, and it is spelled both with and without a
        // space, depending on the row.
        EXPECT_TRUE(ManagerTestSupport::alerted(c.title, c.text)) << c.text;
    }
}

}  // namespace
