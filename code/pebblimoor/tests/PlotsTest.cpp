/*
 * Checks the life of a garden plot: made available, planted, activated, growing in stages, ripe,
 * decayed or skipped, along with the reminders and the video boost that go with it. The state of a
 * plot lives in user data, as a seed and a token joined by '#', and its stage follows from that
 * and the clock. The fixture therefore keeps the user data in a map and moves a fixed clock by
 * hand. Negative stages stand for a plot that is not growing yet, 100 for ripe and 1000 for
 * decayed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <map>
#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/Test/GameDataPersistencyStub.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/plots/Plots.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"
#include "kzs/Scores.h"
#include "kzs/ScoresInternal.h"
#include "kzs/SystemTime.h"

using boost::posix_time::ptime;
using ManagerTestSupport::parse;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

// plot1 leaves out the level and the currency, so it shows their defaults; its price falls back to
// Coins. plot2 needs level 3, which the reminder test uses to shut it out.
const char* const kPlots =
    "<key>plot1</key> <dict> <key>Price</key> <integer>100</integer> </dict>"
    "<key>plot2</key>"
    "<dict> <key>RequiredLevel</key> <integer>3</integer> <key>Price</key> <integer>5</integer>"
    "  <key>PriceCurrency</key> <string>Gems</string> </dict>";

// Below 10 minutes left the reward is 100 percent, below 60 minutes it is 50, and beyond the last
// limit the default applies.
const char* const kBoost =
    "<key>RVModifier</key>"
    "<dict> <key>MinTimeToDisplaySeconds</key> <integer>60</integer>"
    "  <key>DefaultRewardPercentage</key> <integer>50</integer>"
    "  <key>Timings</key> <array>"
    "    <dict> <key>HighLimitMinutes</key> <integer>10</integer> <key>RewardPercentage</key> "
    "<integer>100</integer> </dict>"
    "    <dict> <key>HighLimitMinutes</key> <integer>60</integer> <key>RewardPercentage</key> "
    "<integer>50</integer> </dict>"
    "  </array> </dict>";

// What the character answers for a seed, with both times in seconds. A decayTime of 0 means that
// the ripe plant stays as it is.
struct Seed {
    const char* toolId;
    int plotTime;
    int decayTime;
    int stages;
};
// Tomato decays half an hour after it is ready; Carrot never does.
const Seed kSeeds[] = {
    {"Tomato", 3600, 1800, 3}, {"Carrot", 600, 0, 2}, {"Radish", 2, 0, 5}, {"Bean", 100, 0, 0}};

class PlotsTest : public ::testing::Test {
protected:
    // Members are set up in the order of their declaration, not of this list, so the storage must
    // stay declared after what it is built from, and plots after character.
    PlotsTest() : m_storage(m_persistency, m_clock), m_scores(m_storage), plots(character) {
        KZS::SystemTime::set(m_start);
        for (const char* plotId : {"plot1", "plot2"}) m_storage.registerScore(plotId, 0, true, 1, 0, false);
        ManagerTestSupport::keepUserDataIn(character, userData);
        // A seed without these answers would get the mock's default of 0 for its times and stages.
        for (const Seed& seed : kSeeds) {
            ON_CALL(character, getToolPlotTime(seed.toolId)).WillByDefault(Return(seed.plotTime));
            ON_CALL(character, getToolPlotDecayTime(seed.toolId)).WillByDefault(Return(seed.decayTime));
            ON_CALL(character, getToolPlotStagesNumber(seed.toolId)).WillByDefault(Return(seed.stages));
        }
        // High enough for plot2; a test lowers it to take that plot out of the reminders.
        ON_CALL(character, getCurrentLevel()).WillByDefault(Return(5));
    }
    ~PlotsTest() override { KZS::SystemTime::useRealTime(); }

    // Keeps the parsed tree in a member, so that it lasts until the next build and is still there
    // when plots is destroyed.
    bool build(const std::string& body) {
        m_plist = parse(body);
        plots.init();
        return plots.build(m_plist.get(), m_scores);
    }

    // Seconds after the test's start.
    void at(int seconds) { KZS::SystemTime::set(m_start + boost::posix_time::seconds(seconds)); }

    // The three steps have to come in this order: the plot is opened, the seed is put in, and
    // activation starts the growing time at the current clock.
    void plantAndGrow(const std::string& plotId, const std::string& seed) {
        plots.makeAvailable(plotId);
        plots.plotVisited(plotId, seed);
        plots.activatePlot(plotId);
    }

    // Erases the key first, so that the value returned was written by this very pass. An empty
    // string means that it was stored with nothing to remind of, which differs from not being
    // stored at all.
    std::string reminder(const std::string& key) {
        userData.erase(key);
        plots.setSchedulersTimes();
        return userData.count(key) ? userData[key] : "<not stored>";
    }

    NiceMock<GameCharacterMock> character;
    std::map<std::string, std::string> userData;

private:
    const ptime m_start{boost::gregorian::date(2014, 4, 1), boost::posix_time::hours(10)};
    NiceMock<KZS::Moclock> m_clock;
    KZS::GameDataPersistencyStub m_persistency;
    KZS::ScoresInternal m_storage;
    KZS::Scores m_scores;
    ManagerTestSupport::Plist m_plist;

protected:
    // Declared last, so it is destroyed first, while the character, the scores and the parsed tree
    // it was given still exist.
    Plots plots;
};

// Follows one plot through two rounds. In the stored text "#-2" is an empty plot and "Tomato#-1" a
// planted one that has not been activated, which has no ready time to remind of yet. A skipped
// plot has the token 0.
TEST_F(PlotsTest, PlotIsPlantedGrowsRipensDecaysAndIsSkippedWithItsReminders) {
    ASSERT_TRUE(build(std::string(kPlots) + kBoost));
    EXPECT_FALSE(plots.isAvailable("plot1"));
    EXPECT_EQ(plots.getPlotProgressStage("plot1"), -2);
    EXPECT_EQ(plots.getPlotToolToken("plot1"), "-2");

    plots.makeAvailable("plot1");
    EXPECT_TRUE(plots.isAvailable("plot1"));
    EXPECT_EQ(userData["plot1"], "#-2");
    EXPECT_EQ(plots.getPlotToolId("plot1"), "");

    plots.plotVisited("plot1", "Tomato");
    EXPECT_EQ(userData["plot1"], "Tomato#-1");
    EXPECT_EQ(plots.getPlotProgressStage("plot1"), -1);
    EXPECT_EQ(reminder("readyPlot"), "");

    plots.activatePlot("plot1");
    EXPECT_EQ(plots.getPlotToolId("plot1"), "Tomato");
    // Three stages share 3600 s, so one lasts 1200 s: second 1199 is still stage 0 and second 1200
    // is stage 1. At 3600 the stage jumps to 100, for ripe.
    const struct {
        int seconds;
        int stage;
    } growth[] = {{0, 0}, {1199, 0}, {1200, 1}, {2399, 1}, {2400, 2}, {3599, 2}, {3600, 100}};
    for (const auto& step : growth) {
        at(step.seconds);
        EXPECT_EQ(plots.getPlotProgressStage("plot1"), step.stage) << step.seconds;
    }

    at(3000);
    EXPECT_EQ(reminder("readyPlot"), "600");
    EXPECT_EQ(reminder("decayPlot"), "2100");  // 600 to ready, 1800 to decay, warned 300 before
    EXPECT_FALSE(plots.shouldNotifyReady());

    at(3600);
    EXPECT_TRUE(plots.shouldNotifyReady());
    EXPECT_FALSE(plots.shouldNotifyDecay());
    EXPECT_EQ(reminder("readyPlot"), "");
    EXPECT_EQ(reminder("decayPlot"), "1500");
    // The decay falls at 5400, so 200 s are left, and the warning time of 300 s before it has
    // passed. The value goes negative and is not cleared until the plant has decayed.
    at(5200);
    EXPECT_EQ(reminder("decayPlot"), "-100");
    // 29 s before the decay at 5400.
    at(5371);
    EXPECT_TRUE(plots.shouldNotifyDecay());
    at(5400);
    EXPECT_EQ(plots.getPlotProgressStage("plot1"), 1000);
    EXPECT_EQ(reminder("decayPlot"), "");

    plots.clearPlot("plot1");
    EXPECT_EQ(plots.getPlotProgressStage("plot1"), -2);
    EXPECT_EQ(userData["Dplot1"], "#0");

    // The cleared plot is still available and can be planted without another makeAvailable(). Its
    // growth starts at 6000, when it is activated, not now.
    plots.plotVisited("plot1", "Tomato");
    at(6000);
    plots.activatePlot("plot1");
    at(6100);
    // Skipping makes the plant ripe at once, and its decay counts from this moment: 6100 plus 1800
    // is 7900.
    plots.skipPlot("plot1");
    EXPECT_EQ(plots.getPlotToolToken("plot1"), "0");
    EXPECT_EQ(plots.getPlotProgressStage("plot1"), 100);
    EXPECT_EQ(plots.getDecayRemainingTime("plot1"), 1800);
    at(7900);
    EXPECT_EQ(plots.getPlotProgressStage("plot1"), 1000);
}

// At second 100, Carrot has 500 s to go and Tomato 3500, so the nearest gives 500. The decay
// reminder is 3500 to ready plus 1800 to decay, less the 300 of warning, which is 5000. At level 2
// plot2 no longer counts, and the ready reminder turns to Tomato.
TEST_F(PlotsTest, RemindersTakeTheNearestPlotTheLevelAllowsAndOnlySeedsThatDecay) {
    ASSERT_TRUE(build(kPlots));
    plantAndGrow("plot1", "Tomato");
    plantAndGrow("plot2", "Carrot");
    at(100);
    EXPECT_EQ(reminder("readyPlot"), "500");
    EXPECT_EQ(reminder("decayPlot"), "5000");  // Tomato only: Carrot never decays
    ON_CALL(character, getCurrentLevel()).WillByDefault(Return(2));
    EXPECT_EQ(reminder("readyPlot"), "3500");

    at(600);
    EXPECT_TRUE(plots.shouldNotifyReady());
    EXPECT_FALSE(plots.shouldNotifyDecay());
    EXPECT_FALSE(plots.plotShouldDecay("plot2"));
    at(100000);
    EXPECT_EQ(plots.getPlotProgressStage("plot2"), 100);
}

// A limit is exclusive: 599 s left falls under the 10-minute entry, while 600 s already takes the
// next one. 7200 s is past the table and gets the default.
TEST_F(PlotsTest, VideoShortensByTheBoostTableButAtLeastTheSmallestLimit) {
    ASSERT_TRUE(build(std::string(kPlots) + kBoost));
    EXPECT_TRUE(plots.isBoostConfigurable());
    EXPECT_EQ(plots.getBoostRVMinTime(), 60);
    EXPECT_EQ(plots.getBoostRVMinTiming(), 600);
    const struct {
        int remaining;
        int percentage;
    } boosts[] = {{300, 100}, {599, 100}, {600, 50}, {1800, 50}, {3600, 50}, {7200, 50}};
    for (const auto& boost : boosts) EXPECT_EQ(plots.getBoostRVPercentage(boost.remaining), boost.percentage);

    plantAndGrow("plot1", "Tomato");
    plots.reducePlotTime("plot1", 0);  // 3600 s left: the default half
    EXPECT_EQ(plots.getPlotRemainingTime("plot1"), 1800);
    EXPECT_EQ(plots.getDecayStartUserData("plot1"), 0);
    // Takes off 1800 s like the first call, which is half of the full 3600 and not of the 1800
    // left. The plot is ripe with that, and its decay start is set, which it was not while it was
    // still growing.
    plots.reducePlotTime("plot1", 0);  // 1800 s left: the 60-minute entry, half again
    EXPECT_EQ(plots.getPlotRemainingTime("plot1"), 0);
    EXPECT_EQ(plots.getPlotProgressStage("plot1"), 100);
    EXPECT_NE(plots.getDecayStartUserData("plot1"), 0);

    // 3600 s left is past the only limit, so the default of 0 percent applies and would take off
    // nothing. The smallest limit, 10 minutes, is taken off instead, which leaves 3000.
    const char* const zeroDefault =
        "<key>RVModifier</key>"
        "<dict> <key>MinTimeToDisplaySeconds</key> <integer>0</integer>"
        "  <key>DefaultRewardPercentage</key> <integer>0</integer>"
        "  <key>Timings</key> <array>"
        "    <dict> <key>HighLimitMinutes</key> <integer>10</integer> <key>RewardPercentage</key> "
        "<integer>5</integer> </dict>"
        "  </array> </dict>";
    ASSERT_TRUE(build(std::string(kPlots) + zeroDefault));
    plantAndGrow("plot1", "Tomato");
    plots.reducePlotTime("plot1", 80);
    EXPECT_EQ(plots.getPlotRemainingTime("plot1"), 3000);
}

// The states are written straight into the user data, which is where a plot is read from. None of
// them has a running growth time to shorten, so neither the plot nor its decay entry may be
// written.
TEST_F(PlotsTest, VideoLeavesAPlotThatIsNotGrowingAsItIs) {
    ASSERT_TRUE(build(std::string(kPlots) + kBoost));
    const struct {
        const char* stored;
        const char* what;
    } states[] = {{"#-2", "empty"}, {"Tomato#-1", "planted"}, {"Tomato#0", "skipped"}};
    for (const auto& state : states) {
        userData["plot1"] = state.stored;
        plots.reducePlotTime("plot1", 50);
        EXPECT_EQ(userData["plot1"], state.stored) << state.what;
        EXPECT_EQ(userData.count("Dplot1"), 0u) << state.what;
    }
}

// Radish has 5 stages in 2 s, so a whole number of seconds per stage would be 0; it is treated as
// 1, which gives stage 1 after 1 s. Bean has no stages at all and stays at 0 until it is ripe.
// Neither may lead to a division by zero.
TEST_F(PlotsTest, SeedsWithoutStagesOrWithMoreStagesThanSecondsStillReportAStage) {
    ASSERT_TRUE(build(kPlots));
    const struct {
        const char* seed;
        int elapsed;
        int stage;
    } cases[] = {{"Radish", 0, 0}, {"Radish", 1, 1}, {"Radish", 2, 100}, {"Bean", 50, 0}, {"Bean", 100, 100}};
    for (const auto& c : cases) {
        // Puts the clock back before planting, so that the elapsed time counts from 0 in each
        // case.
        at(0);
        plantAndGrow("plot1", c.seed);
        at(c.elapsed);
        EXPECT_EQ(plots.getPlotProgressStage("plot1"), c.stage) << c.seed << " " << c.elapsed;
    }
}

// However far the clock moves from the planting, a plot reports a stage it has and reminder
// times that did not wrap: ripe (or decayed) forwards, just planted backwards.
TEST_F(PlotsTest, ClockFarFromThePlantingStillGivesAStage) {
    ASSERT_TRUE(build(kPlots));
    plantAndGrow("plot1", "Tomato");
    plantAndGrow("plot2", "Carrot");
    // Computed in 64 bits, because a hundred years are 3153600000 s, which a 32-bit int cannot
    // hold.
    const long long year = 365LL * 86400;
    const struct {
        const char* name;
        long long seconds;
        int tomato;
        int carrot;
    } moves[] = {{"a year on", year, 1000, 100},
                 {"a century on", 100 * year, 1000, 100},
                 {"far on", 1000000000000LL, 1000, 100},
                 {"a year back", -year, 0, 0},
                 {"before 1970", -50 * year, 0, 0}};
    const ptime planted = KZS::SystemTime::universalTime();
    for (const auto& move : moves) {
        // Starts each move from the planting again; otherwise the moves would add up. at() is no
        // use here, as it takes an int.
        KZS::SystemTime::set(planted);
        KZS::SystemTime::advance(boost::posix_time::seconds(move.seconds));
        EXPECT_EQ(plots.getPlotProgressStage("plot1"), move.tomato) << move.name;
        EXPECT_EQ(plots.getPlotProgressStage("plot2"), move.carrot) << move.name;
        // Carrot needs 600 s in all, so a clock set back before the planting must not make it wait
        // longer than that.
        EXPECT_LE(plots.getPlotRemainingTime("plot2"), 600) << move.name;
    }
}

// The two failures have different titles, plural for a node that is no dictionary and singular for
// one with a missing key. A plot needs at least its Price; the level alone is not enough.
TEST_F(PlotsTest, BuildFailsOnAPlotThatIsNoDictionaryOrHasNoPrice) {
    const struct {
        const char* body;
        const char* title;
        const char* text;
    } cases[] = {
        {"<key>plot1</key> <integer>3</integer>", "Plots Configuration Error",
         "All plot nodes must be dictionaries, but plot1 isn't\n"},
        {"<key>plot1</key> <dict> <key>RequiredLevel</key> <integer>3</integer> </dict>",
         "Plot Configuration Error", "Error reading or missing keys for plot1\n"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(build(c.body)) << c.body;
        EXPECT_TRUE(ManagerTestSupport::alerted(c.title, c.text)) << c.text;
    }
    // A valid section still builds after the failed ones. It has no RVModifier, so the boost is
    // reported as not configurable.
    ASSERT_TRUE(build(kPlots));
    EXPECT_EQ(plots.getPrice("plot2"), 5);
    EXPECT_EQ(plots.getPriceCurrency("plot2"), "Gems");
    EXPECT_EQ(plots.getPriceCurrency("plot1"), "Coins");
    EXPECT_EQ(plots.getRequiredLevel("plot2"), 3);
    EXPECT_FALSE(plots.isBoostConfigurable());
}

}  // namespace
