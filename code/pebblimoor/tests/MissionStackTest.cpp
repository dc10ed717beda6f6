/*
 * Tests how missions and their phases are read, chosen and kept in named slots of the player's
 * user data. The fixture builds a MissionStack from pool text and backs the character mock with a
 * map, so a test can prepare saved state by writing to userData and read the stack's effects from
 * it. A slot such as "mission1" keeps its id, phase and count under keys starting with its name;
 * usage counts lie under the mission's own id, and recent choices under "missionHistory".
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/missions/Mission.h"
#include "code/pebblimoor/missions/MissionStack.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"
#include "code/pebblimoor/tests/MissionFixtures.h"
#include "kzs/testing/ExpectedAssertions.h"

using ManagerTestSupport::parse;
using MissionFixtures::MissionText;
using MissionFixtures::poolText;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

using Ids = std::vector<int>;

// The second half of each pair is the phase id, which is the phase's position in the configured
// list.
Ids idsOf(const Mission::PhaseList& phases) {
    Ids ids;
    for (const auto& phase : phases) ids.push_back(phase.second);
    return ids;
}

TEST(MissionTest, PhaseLevelsDecideTheMinimumAndMaximumPhase) {
    // In the first row levels 1, 3, 3 and 5 are met at level 3 by phases 0, 1 and 2; the highest
    // level among them is shared by 1 and 2, and the earlier one, 1, is the maximum. The third row
    // shows the same for the minimum: of the two phases at level 4 the earlier, 1, wins. With no
    // open phase the maximum is 0, and with no phases at all the minimum level is -1.
    const struct {
        std::vector<int> minLevels;
        int level;
        int maxPhaseId;
        int minPhaseId;
        int minPhaseLevel;
        Ids openPhases;
    } cases[] = {
        {{1, 3, 3, 5}, 3, 1, 0, 1, {0, 1, 2}},
        {{4, 6}, 3, 0, 0, 4, {}},
        {{6, 4, 4}, 9, 0, 1, 4, {0, 1, 2}},
        {{}, 3, 0, 0, -1, {}},
    };
    for (const auto& c : cases) {
        MissionText text{"Feed"};
        // MissionText starts out with one default phase, which would otherwise come before the
        // row's own phases and shift their ids.
        text.phases.clear();
        for (int minLevel : c.minLevels) text.phases.push_back({minLevel, 1});
        auto plist = parse("<key>m</key>" + MissionFixtures::missionText(text));
        Mission mission;
        ASSERT_TRUE(mission.build(ManagerTestSupport::section(plist, "m")));
        EXPECT_EQ(mission.getMaxPhaseId(c.level), c.maxPhaseId) << c.minLevels.size();
        EXPECT_EQ(mission.getMinPhaseId(), c.minPhaseId) << c.minLevels.size();
        EXPECT_EQ(mission.getMinPhaseLevel(), c.minPhaseLevel) << c.minLevels.size();
        EXPECT_EQ(idsOf(mission.findPhasesInRange(c.level, false)), c.openPhases) << c.minLevels.size();
    }
}

TEST(MissionTest, PhaseWithoutMaxLevelStaysOpenFromItsMinLevel) {
    auto plist = parse(
        "<key>Counter</key> <integer>1</integer> <key>MinLevel</key> <integer>3</integer>"
        " <key>RewardAmmount</key> <integer>5</integer> <key>SkipAmmount</key> <integer>1</integer>");
    MissionPhases open;
    ASSERT_TRUE(open.build(plist.get()));
    EXPECT_FALSE(open.isOpenAt(2));
    EXPECT_TRUE(open.isOpenAt(3));
    // The largest 32-bit int: without a maximum level there is no upper end at all.
    EXPECT_TRUE(open.isOpenAt(2147483647));
}

class MissionStackTest : public ::testing::Test {
protected:
    MissionStackTest() : stack(character) {
        ManagerTestSupport::keepUserDataIn(character, userData);
        // keepUserDataIn covers reading and saving; erasing is added here so that a removed key
        // reads as empty again.
        ON_CALL(character, removeData).WillByDefault([this](const std::string& key, bool) {
            userData.erase(key);
        });
        // Level 5 opens phases with a minimum level up to 5. Tests rely on this when they use
        // level 9 for a mission out of reach.
        ON_CALL(character, getCurrentLevel()).WillByDefault(Return(5));
    }

    bool build(const std::vector<MissionText>& missions) {
        // The dictionary is released when this function returns, so whatever the stack needs later
        // must be copied or retained while it builds.
        auto plist = parse(poolText(missions));
        return stack.build(plist.get());
    }

    NiceMock<GameCharacterMock> character;
    // The mock's actions hold a reference to this map, so a test may assign a whole new map and
    // the stack sees it at its next read.
    std::map<std::string, std::string> userData;
    MissionStack stack;
};

TEST_F(MissionStackTest, BuildFailsOnTheFirstBadEntry) {
    using MissionFixtures::replaced;
    // A valid pool; most cases below spoil a single key of it, so the failure can be traced to
    // that key.
    const std::string feed = poolText({{"Feed"}});
    const struct {
        const char* name;
        std::string section;
        const char* alertTitle;  // null: no alert at all
    } cases[] = {
        {"phase without counter", replaced(feed, "<key>Counter</key>", "<key>Count</key>"),
         "MissionPhase Configuration Error"},
        {"mission without type", replaced(feed, "<key>Type</key>", "<key>Kind</key>"),
         "Mission Configuration Error"},
        {"mission without description", replaced(feed, "<key>Description</key>", "<key>About</key>"),
         nullptr},
        {"no pool", "<key>MissionStackRequiredLevel</key> <integer>2</integer>", nullptr},
        {"required level of a wrong kind", poolText({{"Feed"}}, "<array/>"),
         "MissionStack Configuration Error"},
    };
    for (const auto& c : cases) {
        // An alert left by the previous case could satisfy this one's check, and would break the
        // cases that expect an empty record.
        KZS::DiagnosticsRecord::instance().clear();
        MissionStack fresh(character);
        auto plist = parse(c.section);
        ASSERT_TRUE(plist) << c.name;
        EXPECT_FALSE(fresh.build(plist.get())) << c.name;
        // The character is at level 5 and the usual required level is 2, so a stack that had been
        // built would show; a failed build keeps it hidden.
        EXPECT_FALSE(fresh.shouldShowMissionStack()) << c.name;
        if (c.alertTitle)
            EXPECT_TRUE(ManagerTestSupport::alerted(c.alertTitle, "Missing attributes\n")) << c.name;
        else
            EXPECT_TRUE(KZS::DiagnosticsRecord::instance().alerts().empty()) << c.name;
    }
}

TEST_F(MissionStackTest, StackShowsFromItsRequiredLevel) {
    ASSERT_TRUE(build({{"Feed"}}));
    // Set after the build, so that exactly two readings are allowed, one per question. The
    // required level in the pool is 2: level 1 is refused and level 2 is enough.
    EXPECT_CALL(character, getCurrentLevel()).WillOnce(Return(1)).WillOnce(Return(2));
    EXPECT_FALSE(stack.shouldShowMissionStack());
    EXPECT_TRUE(stack.shouldShowMissionStack());
}

TEST_F(MissionStackTest, SlotAnswersFromItsMissionAndPhase) {
    MissionText feed{"Feed", {{1, 3}, {2, 1200}, {3, 0}}};
    // #t, #s and #k take the tool, scene and category, and #c the phase's counter. The second #c
    // stays in the result because a single occurrence is replaced.
    feed.text = "Use #t #c times in #s (#k), #c";
    ASSERT_TRUE(build({feed}));
    // The slot is filled by hand, which fixes phase 1, the one with counter 1200. createMission
    // would have picked the phase itself.
    userData = {{"mission1Id", "Feed"}, {"mission1Phase", "1"}};
    EXPECT_EQ(stack.getTextDescription("mission1"), "Use Milk 1,200 times in kitchen (Drinks), #c");
    EXPECT_EQ(stack.getType("mission1"), "Consume");
    EXPECT_EQ(stack.getRewardType("mission1"), "Coins");
    EXPECT_EQ(stack.getSkipType("mission1"), "Gems");
    // The number comes back plain; the digit group in "1,200" belongs to the description text.
    EXPECT_EQ(stack.getCounter("mission1"), 1200);
    EXPECT_EQ(stack.getMinLevel("mission1"), 2);
    EXPECT_EQ(stack.getRewardAmmount("mission1"), 10);
    EXPECT_EQ(stack.getSkipAmmount("mission1"), 2);
    EXPECT_EQ(stack.getMaxPhaseId("mission1"), 2);

    userData["mission1Phase"] = "2";
    EXPECT_EQ(stack.getTextDescription("mission1"), "Use Milk 0 times in kitchen (Drinks), #c");
}

TEST_F(MissionStackTest, EmptySlotAnswersNothing) {
    ASSERT_TRUE(build({{"Feed"}}));
    EXPECT_EQ(stack.findMission("mission2"), nullptr);
    // An empty slot answers -1, which sets it apart from a newly created mission, whose count is
    // 0.
    EXPECT_EQ(stack.getMissionCounter("mission2"), -1);
    EXPECT_EQ(stack.getPhase("mission2"), 0);
    EXPECT_EQ(stack.getTextDescription("mission2"), "");
    EXPECT_EQ(stack.getCounter("mission2"), 0);
    EXPECT_EQ(stack.getMinPhaseLevel("mission2"), -1);
    // The slot now has an id, but the pool has no such mission, so the lookup must cope with an id
    // it cannot find.
    userData["mission2Id"] = "Retired";
    EXPECT_EQ(stack.findMission("mission2"), nullptr) << "a mission no longer configured";
}

TEST_F(MissionStackTest, NumbersFromAThousandUpKeepTheirValue) {
    ASSERT_TRUE(build({{"Feed"}}));
    stack.setMissionCounter("mission1", 1200);
    // Saved without a digit group, while the reading side below also accepts values that have one.
    EXPECT_EQ(userData["mission1Count"], "1200");
    EXPECT_EQ(stack.getMissionCounter("mission1"), 1200);

    userData = {{"mission1Count", "1,200"}, {"mission1Phase", "1,001"}, {"Feed", "2,500"}};
    EXPECT_EQ(stack.getMissionCounter("mission1"), 1200) << "saved with digit groups";
    EXPECT_EQ(stack.getPhase("mission1"), 1001);
    // Feed is the one mission in the pool, so it is chosen, and its use count goes from 2,500 to
    // 2501. Reading just the digits before the comma would have given 3.
    stack.createMission("mission1");
    EXPECT_EQ(userData["Feed"], "2501");
}

TEST_F(MissionStackTest, LeastUsedMissionIsChosenAndNeverUsedOnesFirst) {
    ASSERT_TRUE(build({{"A"}, {"B"}, {"C"}}));
    // C has no count in the first row and so beats B's 1. In the second B and C tie at 1, and the
    // earlier in the pool wins. In the third the lowest count, C's 1, decides.
    const struct {
        std::map<std::string, std::string> usage;
        const char* chosen;
    } cases[] = {
        {{{"A", "2"}, {"B", "1"}}, "C"},
        {{{"A", "2"}, {"B", "1"}, {"C", "1"}}, "B"},
        {{{"A", "3"}, {"B", "2"}, {"C", "1"}}, "C"},
    };
    for (const auto& c : cases) {
        // Replacing the whole map also drops the history that the previous choice stored.
        userData = c.usage;
        EXPECT_EQ(stack.chooseMission(false), c.chosen);
    }
}

TEST_F(MissionStackTest, SixRecentMissionsAreLeftOutUntilNothingElseQualifies) {
    ASSERT_TRUE(build({{"A"}, {"B"}}));
    // Five entries do not yet bar A, so the choice is simply appended. With six, A is barred and B
    // is taken despite its higher count; the oldest entry goes, and empty pieces for the unfilled
    // slots come before the new id. In the last row both missions are barred, so the history is
    // ignored and A wins by its lower count.
    const struct {
        const char* history;
        const char* chosen;
        const char* storedAfter;
    } cases[] = {
        {"", "A", "A"},
        {"A,x1,x2,x3,x4", "A", "A,x1,x2,x3,x4,A"},
        {"A,x1,x2,x3,x4,x5", "B", "x1,x2,x3,x4,x5,,,,B,"},
        {"A,B,x2,x3,x4,x5", "A", "B,x2,x3,x4,x5,,,,A,"},
    };
    for (const auto& c : cases) {
        // A has been used less often than B, so B can win only when the history keeps A out.
        userData = {{"A", "1"}, {"B", "5"}, {"missionHistory", c.history}};
        EXPECT_EQ(stack.chooseMission(false), c.chosen) << c.history;
        EXPECT_EQ(userData["missionHistory"], c.storedAfter) << c.history;
    }
}

TEST_F(MissionStackTest, RewrittenHistoryKeepsTheCurrentSlots) {
    ASSERT_TRUE(build({{"A"}, {"S1"}, {"h3"}}));
    userData = {{"missionHistory", "h1,h2,h3,h4,h5,h6"}, {"mission1Id", "S1"}, {"mission2Id", "h3"}};
    EXPECT_EQ(stack.chooseMission(false), "A");
    // The oldest entry, h1, is dropped. S1 from the first slot is added, h3 from the second is not
    // repeated because it is listed already, and one empty piece precedes the chosen A.
    EXPECT_EQ(userData["missionHistory"], "h2,h3,h4,h5,h6,S1,,A,");
}

TEST_F(MissionStackTest, NoQualifyingMissionLeavesTheSlotEmpty) {
    ASSERT_TRUE(build({{"A"}, {"High", {{9, 1}}}}));
    // A is barred twice, by the history and by being in a slot already, and High needs level 9
    // while the character has 5. Ignoring the history therefore does not help.
    userData = {{"mission1Id", "A"}, {"missionHistory", "A,B,C,D,E,F"}};
    KZS::testing::ExpectedAssertions expected;
    EXPECT_EQ(stack.chooseMission(false), "");
    EXPECT_EQ(KZS::DiagnosticsRecord::instance().assertions().size(), 1u)
        << "one pass with the history ignored";
    stack.createMission("mission2");
    EXPECT_EQ(stack.getMissionId("mission2"), "");
    // When nothing can be chosen, no phase is written and the history stays as it was.
    EXPECT_EQ(userData.count("mission2Phase"), 0u);
    EXPECT_EQ(userData["missionHistory"], "A,B,C,D,E,F");
}

TEST_F(MissionStackTest, PhaseFollowsTheHighestOpenPhaseUnlessUsedAsOften) {
    ASSERT_TRUE(build({{"One"}, {"Three", {{1, 1}, {2, 1}, {3, 1}}}}));
    // At level 5 all three phases of "Three" are open and 2 is the highest. A use count of 2 leads
    // to one of the lower phases instead, so that row allows a range. A count that is not a number
    // acts like one that is missing.
    const struct {
        const char* id;
        const char* usage;  // null: never chosen
        int lowest;
        int highest;
    } cases[] = {
        {"One", nullptr, 0, 0}, {"One", "0", 0, 0},   {"Three", nullptr, 2, 2},
        {"Three", "1", 2, 2},   {"Three", "2", 0, 1}, {"Three", "garbage", 2, 2},
    };
    for (const auto& c : cases) {
        userData.clear();
        if (c.usage) userData[c.id] = c.usage;
        const int phase = stack.choosePhase(c.id);
        EXPECT_GE(phase, c.lowest) << c.id << " " << (c.usage ? c.usage : "-");
        EXPECT_LE(phase, c.highest) << c.id << " " << (c.usage ? c.usage : "-");
    }
    EXPECT_EQ(stack.choosePhase("Unknown"), -1);
}

TEST_F(MissionStackTest, CreatedMissionFillsItsSlotAndDeletingKeepsTheRecord) {
    ASSERT_TRUE(build({{"Feed", {{1, 3}, {4, 6}}}}));
    stack.createMission("mission1");
    EXPECT_EQ(stack.getMissionId("mission1"), "Feed");
    EXPECT_EQ(userData["Feed"], "1");
    // Level 5 meets the minimum level 4 of the second phase, so the new mission starts in phase 1.
    EXPECT_EQ(stack.getPhase("mission1"), 1);
    EXPECT_EQ(stack.getMissionCounter("mission1"), 0);
    EXPECT_EQ(userData["missionHistory"], "Feed");

    stack.deleteMission("mission1");
    EXPECT_EQ(stack.getMissionId("mission1"), "");
    EXPECT_EQ(stack.getMissionCounter("mission1"), -1);
    // Use count and history outlive the slot, so a deleted mission still counts as used when the
    // next one is chosen.
    EXPECT_EQ(userData["Feed"], "1");
    EXPECT_EQ(userData["missionHistory"], "Feed");
}

TEST(MissionStackSplitTest, SplitsAtEveryDelimiter) {
    using Pieces = std::vector<std::string>;
    // An empty text has no pieces, not one empty piece. A delimiter at the end adds none either,
    // whereas two in a row leave an empty piece between them.
    EXPECT_EQ(MissionStack::split("", ','), Pieces{});
    EXPECT_EQ(MissionStack::split("a,b,", ','), (Pieces{"a", "b"}));
    EXPECT_EQ(MissionStack::split("a,,b", ','), (Pieces{"a", "", "b"}));
}

}  // namespace
