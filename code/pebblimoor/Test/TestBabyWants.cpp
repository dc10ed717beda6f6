/*
 * Tests Timing, which turns a period and its variance into a duration, and BabyWantsManager, which
 * picks what the baby wants next. The manager is driven through one long scenario on a single mock
 * character: periods by level, need limits, expiry, then selection by need and finally selection
 * by weight. The stages share the mock, so their order matters: expectations set for one stage
 * stay active in the next, and a newer one takes over only for the calls it matches.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/idle/BabyWantsManager.h"
#include "code/pebblimoor/idle/Timing.h"
#include "common/services/QXDictionaryUtils.h"
#include "qxzorb/QXDictionary.h"

using ::testing::Return;

int __test_unit_TestBabyWants() { return 0; }

namespace {

// Idle, Active and Show have a variance of 0 and so give exact results; Diaper has 120 with a
// variance of 20 and can only be checked as a range.
const char* const kTimingFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>MinLevel</key> <integer>1</integer>\n"
    "  <key>Idle</key> <dict> <key>Period</key> <integer>10</integer> <key>Variance</key> "
    "<integer>0</integer> </dict>\n"
    "  <key>Active</key> <dict> <key>Period</key> <integer>30</integer> <key>Variance</key> "
    "<integer>0</integer> </dict>\n"
    "  <key>Show</key> <dict> <key>Period</key> <integer>10</integer> <key>Variance</key> "
    "<integer>0</integer> </dict>\n"
    "  <key>Diaper</key> <dict> <key>Period</key> <integer>120</integer> <key>Variance</key> "
    "<integer>20</integer> </dict>\n"
    "</dict>\n"
    "</plist>";

// Timings holds one entry per level band, starting at levels 1, 5 and 12. The wants come in two
// kinds: kitchen, bathroom and bedroom have a priority and a need with limits, while diaper,
// playground and dressup have a weight and a level range. The weight of 0 keeps diaper out of the
// expected weighted results, and playground has no ExpiredLevel.
const char* const kBabyWantsFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>Timings</key>\n"
    "  <array>\n"
    "    <dict>\n"
    "      <key>MinLevel</key> <integer>1</integer>\n"
    "      <key>Idle</key> <dict> <key>Period</key> <integer>10</integer> <key>Variance</key> "
    "<integer>0</integer> </dict>\n"
    "    </dict>\n"
    "    <dict>\n"
    "      <key>MinLevel</key> <integer>5</integer>\n"
    "      <key>Idle</key> <dict> <key>Period</key> <integer>30</integer> <key>Variance</key> "
    "<integer>0</integer> </dict>\n"
    "    </dict>\n"
    "    <dict>\n"
    "      <key>MinLevel</key> <integer>12</integer>\n"
    "      <key>Idle</key> <dict> <key>Period</key> <integer>50</integer> <key>Variance</key> "
    "<integer>0</integer> </dict>\n"
    "    </dict>\n"
    "  </array>\n"
    "  <key>Wants</key>\n"
    "  <dict>\n"
    "    <key>kitchen</key>\n"
    "    <dict>\n"
    "      <key>Priority</key> <integer>1</integer> <key>NeedId</key> <string>Hunger</string>\n"
    "      <key>NeedUpperLimit</key> <integer>90</integer> <key>NeedLowerLimit</key> <integer>50</integer>\n"
    "    </dict>\n"
    "    <key>bathroom</key>\n"
    "    <dict>\n"
    "      <key>Priority</key> <integer>2</integer> <key>NeedId</key> <string>Hygiene</string>\n"
    "      <key>NeedUpperLimit</key> <integer>80</integer> <key>NeedLowerLimit</key> <integer>40</integer>\n"
    "    </dict>\n"
    "    <key>bedroom</key>\n"
    "    <dict>\n"
    "      <key>Priority</key> <integer>3</integer> <key>NeedId</key> <string>Energy</string>\n"
    "      <key>NeedUpperLimit</key> <integer>95</integer> <key>NeedLowerLimit</key> <integer>45</integer>\n"
    "    </dict>\n"
    "    <key>diaper</key>\n"
    "    <dict>\n"
    "      <key>Weight</key> <integer>0</integer> <key>RequiredLevel</key> <integer>1</integer>\n"
    "      <key>ExpiredLevel</key> <integer>18</integer>\n"
    "    </dict>\n"
    "    <key>playground</key>\n"
    "    <dict> <key>Weight</key> <integer>85</integer> <key>RequiredLevel</key> <integer>1</integer> "
    "</dict>\n"
    "    <key>dressup</key>\n"
    "    <dict>\n"
    "      <key>Weight</key> <integer>15</integer> <key>RequiredLevel</key> <integer>5</integer>\n"
    "      <key>ExpiredLevel</key> <integer>30</integer>\n"
    "    </dict>\n"
    "  </dict>\n"
    "</dict>\n"
    "</plist>";

// Each need not left out is asked once per selection, in ascending need id.
struct NeedAnswers {
    const char* needId;
    // One answer per selection, so the length is also the exact number of reads expected.
    std::vector<int> percents;
};

// Scripts a separate sequence for each need. A need missing from the list gets no new expectation,
// so once its earlier answers are used up, a further read of it fails the test.
void expectNeedAnswers(GameCharacterMock& mock, const std::vector<NeedAnswers>& needs) {
    for (const NeedAnswers& need : needs) {
        // The reference lets the loop add actions to the same expectation; Times has to come
        // before the first WillOnce.
        auto& expectation = EXPECT_CALL(mock, getNeedValueInPercents(need.needId))
                                .Times(static_cast<int>(need.percents.size()));
        for (int percent : need.percents) expectation.WillOnce(Return(percent));
    }
}

// All eight subsets of the three need-based wants. Each want is left out of four subsets and
// allowed in the other four, which is where the Times(4) in the weight rounds comes from.
const std::vector<std::set<std::string>> kWeightRoundExclusions = {{"kitchen", "bathroom", "bedroom"},
                                                                   {"bathroom", "bedroom"},
                                                                   {"kitchen", "bedroom"},
                                                                   {"bedroom"},
                                                                   {"kitchen", "bathroom"},
                                                                   {"bathroom"},
                                                                   {"kitchen"},
                                                                   {}};

}  // namespace

TEST(BabyWants, timingOperation) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kTimingFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    Timing timing;
    EXPECT_TRUE(timing.build(plist));
    EXPECT_EQ(timing.getMinLevel(), 1);
    const struct {
        const char* periodId;
        int period;
    } fixedPeriods[] = {{"Idle", 10}, {"Active", 30}, {"Show", 10}};
    // Asked five times in a row, since one matching answer would not show that the period stays
    // fixed.
    for (const auto& fixed : fixedPeriods)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(timing.getPeriod(fixed.periodId), fixed.period) << fixed.periodId;
    // The variance applies both ways, so 120 with 20 gives 100 to 140. Ten draws are taken because
    // the result may differ from call to call.
    for (int i = 0; i < 10; ++i) {
        float diaperPeriod = timing.getPeriod("Diaper");
        EXPECT_TRUE((diaperPeriod >= 100) && (diaperPeriod <= 140)) << diaperPeriod;
    }
}

TEST(BabyWants, babyWantsOperation) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kBabyWantsFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    GameCharacterMock gameCharacterMock;
    // Five levels for the five period checks below. With this count used up, another level read
    // fails until the weight rounds set a new expectation, so selection by need must not ask for
    // the level.
    EXPECT_CALL(gameCharacterMock, getCurrentLevel())
        .Times(5)
        .WillOnce(Return(1))
        .WillOnce(Return(3))
        .WillOnce(Return(5))
        .WillOnce(Return(10))
        .WillOnce(Return(14));
    BabyWantsManager babyWantsManager(gameCharacterMock);
    EXPECT_TRUE(babyWantsManager.build(plist));

    // Level 1 after the build, then 3, 5, 10 and 14.
    const int idlePeriods[] = {10, 10, 30, 30, 50};
    EXPECT_EQ(babyWantsManager.getPeriod("Idle"), idlePeriods[0]);
    // The entry with the highest MinLevel not above the current level applies: level 3 still uses
    // the entry of 1, level 10 the entry of 5 because the next starts at 12, and level 14 the
    // entry of 12.
    for (int step = 1; step < 5; ++step) {
        babyWantsManager.onLevelCompletion();
        EXPECT_EQ(babyWantsManager.getPeriod("Idle"), idlePeriods[step]) << step;
    }

    const struct {
        const char* needId;
        int lower;
        int upper;
    } limits[] = {{"Hunger", 50, 90}, {"Hygiene", 40, 80}, {"Energy", 45, 95}};
    // Limits are looked up by need id, such as Hunger, and not by the want that carries them, such
    // as kitchen.
    for (const auto& limit : limits) {
        EXPECT_EQ(babyWantsManager.getLowerNeedLimit(limit.needId), limit.lower) << limit.needId;
        EXPECT_EQ(babyWantsManager.getUpperNeedLimit(limit.needId), limit.upper) << limit.needId;
    }

    // ExpiredLevel is inclusive: diaper, with 18, is expired at 18 already, and dressup, with 30,
    // at 30. Playground sets none and is not expired even at 30.
    const struct {
        const char* wantId;
        bool expired[3];  // at levels 10, 18 and 30
    } expiries[] = {{"diaper", {false, true, true}},
                    {"playground", {false, false, false}},
                    {"dressup", {false, false, true}}};
    const int expiryLevels[] = {10, 18, 30};
    for (const auto& expiry : expiries)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(babyWantsManager.isBabyWantsExpired(expiry.wantId, expiryLevels[i]), expiry.expired[i])
                << expiry.wantId << " " << expiryLevels[i];

    // The answers are read by column, one column per selection. In the first round selection 1
    // sees 10, 10 and 10, and kitchen wins with priority 1. Selection 2 sees Hunger at 70, above
    // its lower limit of 50, so bathroom is next. Selection 4 sees 70, 70 and 10, which leaves
    // bedroom. A value of 70 is below all three upper limits, so being under the upper limit alone
    // does not raise a want.
    const struct {
        std::set<std::string> exclude;
        std::vector<NeedAnswers> needs;
        std::vector<std::string> wants;
    } needRounds[] = {
        {{},
         {{"Hunger", {10, 70, 10, 70, 10, 70, 10}},
          {"Hygiene", {10, 10, 70, 70, 10, 10, 70}},
          {"Energy", {10, 10, 10, 10, 70, 70, 70}}},
         {"kitchen", "bathroom", "kitchen", "bedroom", "kitchen", "bathroom", "kitchen"}},
        {{"kitchen"},
         {{"Hygiene", {10, 70, 10}}, {"Energy", {10, 10, 70}}},
         {"bathroom", "bedroom", "bathroom"}},
        {{"kitchen", "bedroom"}, {{"Hygiene", {10}}}, {"bathroom"}},
    };
    for (const auto& round : needRounds) {
        // Set up just before the selections of the same round, because the sequences of the
        // previous round are used up by then.
        expectNeedAnswers(gameCharacterMock, round.needs);
        for (const std::string& expected : round.wants)
            EXPECT_STREQ(babyWantsManager.selectBabyWants(round.exclude).c_str(), expected.c_str());
    }

    // At level 3 dressup is still locked, as it requires 5. At 20 both weighted wants are open,
    // and at 30 dressup has expired, which leaves playground.
    const struct {
        int level;
        std::set<std::string> wants;
    } weightRounds[] = {{3, {"playground"}}, {20, {"playground", "dressup"}}, {30, {"playground"}}};
    for (const auto& round : weightRounds) {
        // At 70 no need has dropped to its lower limit, so the choice falls through to the
        // weights. Each need is read in the four selections that don't exclude its want.
        for (const char* needId : {"Hunger", "Hygiene", "Energy"})
            EXPECT_CALL(gameCharacterMock, getNeedValueInPercents(needId))
                .Times(4)
                .WillRepeatedly(Return(70));
        // Eight selections, eight level reads. This newer expectation takes over from the used-up
        // one at the top of the test.
        EXPECT_CALL(gameCharacterMock, getCurrentLevel()).Times(8).WillRepeatedly(Return(round.level));
        for (const auto& exclude : kWeightRoundExclusions) {
            std::string want = babyWantsManager.selectBabyWants(exclude);
            // At level 20 either want is a valid result, so the check is for membership and not
            // for one name.
            EXPECT_TRUE(round.wants.count(want) > 0) << round.level << " " << want;
        }
    }
}
