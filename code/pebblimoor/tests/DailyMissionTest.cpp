/*
 * Runs DailyMission against a mocked character whose user data lives in a map, so the tests can
 * read and edit the stored keys directly. A build parses the mission pool, createMission then
 * fills a slot and records its mission, phase and scene, and deleteMission clears the slot again.
 * Marks for phases already given out outlive the deletion, and they decide which mission and phase
 * come next. A second map keeps the flag last passed for each key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/missions/DailyMission.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"
#include "code/pebblimoor/tests/MissionFixtures.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"

using ManagerTestSupport::parse;
using MissionFixtures::MissionText;
using MissionFixtures::poolText;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

// Slot names are also the prefix of the stored keys, as in mission1Id or mission1Phase.
const char* const kSlots[] = {"mission1", "mission2", "mission3", "mission4"};

// missions is declared last because it is constructed from the character, and the mock's actions
// use both maps.
class DailyMissionTest : public ::testing::Test {
protected:
    DailyMissionTest() : missions(character) {
        // A key that was never stored reads as an empty string.
        ON_CALL(character, getData(_)).WillByDefault([this](const std::string& key) {
            auto found = userData.find(key);
            return found == userData.end() ? std::string() : found->second;
        });
        ON_CALL(character, saveData(_, _, _))
            .WillByDefault([this](const std::string& key, const std::string& value, bool flag) {
                userData[key] = value;
                flags[key] = flag;
                return true;
            });
        // The value goes but the flag stays, so a test can still see which flag a removal passed.
        ON_CALL(character, removeData(_, _)).WillByDefault([this](const std::string& key, bool flag) {
            userData.erase(key);
            flags[key] = flag;
        });
        ON_CALL(character, getCurrentLevel()).WillByDefault(Return(5));
    }

    // The extra entries are appended to the pool text, so they must be complete key and value
    // elements.
    bool build(const std::vector<MissionText>& pool, const std::string& more = "") {
        auto plist = parse(poolText(pool) + more);
        return missions.build(plist.get());
    }
    // Fills the slots in order until one stays empty, as a renewal does; the ids placed.
    std::vector<std::string> renew(int slots) {
        std::vector<std::string> placed;
        for (int i = 0; i < slots; ++i) {
            missions.createMission(kSlots[i], true);
            if (!missions.findMission(kSlots[i])) break;
            placed.push_back(missions.getMissionId(kSlots[i]));
        }
        return placed;
    }

    NiceMock<GameCharacterMock> character;
    std::map<std::string, std::string> userData;
    std::map<std::string, bool> flags;
    DailyMission missions;
};

TEST_F(DailyMissionTest, AwardAndCompletionMarksReadWhatWasSet) {
    ASSERT_TRUE(build({{"Feed"}}));
    // With nothing stored the award counts as collected, so it opens only once false has been set.
    EXPECT_TRUE(missions.isDailyMissionAwardCollected()) << "nothing stored";
    missions.setDailyMissionAwardCollected(false);
    EXPECT_FALSE(missions.isDailyMissionAwardCollected());
    missions.setDailyMissionAwardCollected(true);
    EXPECT_TRUE(missions.isDailyMissionAwardCollected());

    missions.createMission("mission1", true);
    EXPECT_FALSE(missions.isMissionCompletitionPerformed("mission1"));
    missions.setMissionCompletitionPerformed("mission1", true);
    EXPECT_TRUE(missions.isMissionCompletitionPerformed("mission1"));
    missions.setMissionCompletitionPerformed("mission1", false);
    EXPECT_FALSE(missions.isMissionCompletitionPerformed("mission1"));
    // Set again so that the deletion below has a mark to clear.
    missions.setMissionCompletitionPerformed("mission1", true);
    missions.deleteMission("mission1");
    EXPECT_FALSE(missions.isMissionCompletitionPerformed("mission1"));
}

TEST_F(DailyMissionTest, ProgressCounterStartsAtZeroAndKeepsLargeValues) {
    ASSERT_TRUE(build({{"Feed"}}));
    EXPECT_EQ(missions.getMissionProgressCounter("mission1"), 0);
    // An empty slot has counter -1 but progress 0, so the two defaults cannot be swapped.
    EXPECT_EQ(missions.getMissionCounter("mission1"), -1);
    missions.setMissionProgressCounter("mission1", 1500);
    EXPECT_EQ(userData["mission1ProgressCount"], "1500");
    EXPECT_EQ(missions.getMissionProgressCounter("mission1"), 1500);
}

TEST_F(DailyMissionTest, MissionsPerLevelTakeTheLastEntryForHigherLevels) {
    KZS::DiagnosticsRecord::instance().clear();
    // The string among the per-level entries raises an assertion, which is expected here and
    // checked below.
    KZS::testing::ExpectedAssertions expected;
    ASSERT_TRUE(build({{"Feed"}},
                      "<key>MissionQuantity</key> <integer>3</integer>"
                      "<key>tabSwitchDelay</key> <real>0.5</real> <key>tabEndDelay</key> <real>4.5</real>"
                      "<key>NumberOfMissionsPerLevel</key> <array>"
                      " <dict> <key>MissionQuantity</key> <integer>2</integer> </dict> <dict/>"
                      " <string>x</string>"
                      " <dict> <key>MissionQuantity</key> <integer>3</integer> </dict>"
                      " <dict> <key>MissionQuantity</key> <integer>4</integer> </dict> </array>"));
    // An element that is no dictionary asserts and still takes its level's place.
    ASSERT_EQ(KZS::DiagnosticsRecord::instance().assertions().size(), 1u);
    EXPECT_EQ(KZS::DiagnosticsRecord::instance().assertions()[0].expression, "key");
    // The level indexes the array from 0. Levels 1 and 2 land on the empty dictionary and on the
    // string and still give 2, level 3 reads its own 3, and level 9 is past the end and takes the
    // 4 of the last entry.
    const std::pair<int, int> levels[] = {{0, 2}, {1, 2}, {2, 2}, {3, 3}, {4, 4}, {9, 4}};
    for (const auto& [level, count] : levels) {
        ON_CALL(character, getCurrentLevel()).WillByDefault(Return(level));
        EXPECT_EQ(missions.getNumberOfMissionPerLevel(), count) << level;
    }
    EXPECT_EQ(missions.getTabSwitchDelay(), 0.5f);
    EXPECT_EQ(missions.getTabEndDelay(), 4.5f);
    // This is the MissionQuantity beside the array, not one of those inside its entries.
    EXPECT_EQ(missions.getNumberOfMissionSkips(), 3.0f);
}

TEST_F(DailyMissionTest, WithoutPerLevelCountsNoMissionIsAskedFor) {
    ASSERT_TRUE(build({{"Feed"}}, "<key>tabSwitchDelay</key> <real>0.5</real>"));
    EXPECT_EQ(missions.getNumberOfMissionPerLevel(), 0);
    EXPECT_EQ(missions.getTabSwitchDelay(), 0.15f) << "read only with the per-level counts";
    EXPECT_EQ(missions.getTabEndDelay(), 3.0f);
}

TEST_F(DailyMissionTest, PurchasePhaseWaitsUntilEnoughToolsCanBeBought) {
    // Two phases, asking for 5 and for 2 tools. With 3 available the first is passed over and
    // phase 1 is chosen.
    MissionText buy{"Buy", {{1, 5}, {1, 2}}};
    buy.type = "Purchase";
    ASSERT_TRUE(build({buy}));
    // Two queries must cover the three lookups below, so at least one of them is answered without
    // asking the character.
    EXPECT_CALL(character, getNumberOfToolsForPurchase("Drinks", "kitchen"))
        .Times(2)
        .WillRepeatedly(Return(3));
    EXPECT_EQ(missions.getPhase("Buy"), 1);
    EXPECT_TRUE(missions.hasPhase("Buy"));
    missions.clearCache();
    EXPECT_EQ(missions.getPhaseHistory("Buy"), 1);
}

TEST_F(DailyMissionTest, UnknownMissionHasNoPhase) {
    ASSERT_TRUE(build({{"Feed"}}));
    // A phase of -1 means none is available, both for an unknown id and for a mission whose phases
    // are used up.
    EXPECT_EQ(missions.getPhase("Retired"), -1);
    EXPECT_EQ(missions.getPhaseHistory("Retired"), -1);
    EXPECT_FALSE(missions.hasPhase("Retired"));
    EXPECT_EQ(missions.findMissionById("Retired"), nullptr);
}

TEST_F(DailyMissionTest, CurrentMissionsNeverShareAScene) {
    MissionText a{"A"}, b{"B"}, c{"C"}, d{"D"}, e{"E"};
    // A and B keep the fixture's default scene, kitchen; D and E share an empty one.
    c.scene = "bathroom";
    d.scene = "";
    e.scene = "";
    ASSERT_TRUE(build({a, b, c, d, e}));
    // Slot 2 skips B because A holds the kitchen and takes C, and slot 3 takes D. E is then
    // blocked, since an empty scene counts as a scene too, so slot 4 stays empty.
    const std::vector<std::string> placed = renew(4);
    EXPECT_EQ(placed, (std::vector<std::string>{"A", "C", "D"}))
        << "B shares A's scene, E has D's empty scene";
    EXPECT_EQ(missions.getMissionId("mission4"), "");

    // Deleting A frees the kitchen but leaves the mark on its phase, so the next mission that fits
    // is B.
    missions.deleteMission("mission1");
    missions.createMission("mission4", true);
    EXPECT_EQ(missions.getMissionId("mission4"), "B") << "A's only phase was given out already";
    EXPECT_EQ(userData["missionScenekitchen"], "B");
}

TEST_F(DailyMissionTest, EveryPhaseIsGivenOnceBeforeAnyRepeats) {
    ASSERT_TRUE(build({{"Feed", {{1, 1}, {1, 2}, {1, 3}}}}));
    for (int expectedPhase : {0, 1, 2}) {
        missions.createMission("mission1", true);
        // getPhase names the next phase not yet given: 1 after phase 0, 2 after phase 1, and -1
        // once phase 2 is out.
        EXPECT_EQ(missions.getPhase("Feed"), expectedPhase == 2 ? -1 : expectedPhase + 1);
        EXPECT_EQ(userData["mission1Phase"], std::to_string(expectedPhase));
        // The mark's key joins the mission id and the phase, so phase 0 of Feed is missionFeed0.
        EXPECT_EQ(userData["missionFeed" + std::to_string(expectedPhase)], "Feed");
        missions.deleteMission("mission1");
    }
    missions.createMission("mission1", true);
    EXPECT_EQ(missions.getMissionId("mission1"), "Feed") << "comes back with a used phase";
    // With all three marks set, which phase comes back is left open, so any from 0 to 2 will do.
    const int phase = std::stoi(userData["mission1Phase"]);
    EXPECT_TRUE(phase >= 0 && phase <= 2) << phase;
    // Starting over does not wipe the marks; all three are still stored.
    EXPECT_EQ(
        userData.count("missionFeed0") + userData.count("missionFeed1") + userData.count("missionFeed2"), 3u);
}

TEST_F(DailyMissionTest, PlacingAndClearingPassTheFlagFalseAndSettersTrue) {
    ASSERT_TRUE(build({{"Feed"}}));
    missions.createMission("mission1", true);
    // The slot's own keys come first, then those looked up by mission id and by scene, which point
    // back to the slot and the mission. at() throws for a key that was never written, so a missing
    // write fails the test too.
    for (const char* key : {"mission1Id", "mission1Phase", "mission1Count", "mission1Scene",
                            "missionIdentifierFeed", "missionScenekitchen", "missionFeed0"})
        EXPECT_EQ(flags.at(key), false) << key;
    EXPECT_EQ(userData["missionIdentifierFeed"], "mission1");
    EXPECT_EQ(userData["mission1Count"], "0");

    // The setter turns the flag for this key to true, so the false seen after the deletion must
    // come from the deletion itself.
    missions.setMissionCounter("mission1", 2);
    EXPECT_TRUE(flags.at("mission1Count"));
    missions.deleteMission("mission1");
    EXPECT_FALSE(flags.at("mission1Count"));
    for (const char* key : {"mission1Id", "mission1Scene", "missionIdentifierFeed", "missionScenekitchen"})
        EXPECT_EQ(userData.count(key), 0u) << key;
    EXPECT_EQ(userData["missionFeed0"], "Feed") << "marks stay";
}

// Priority missions must come first whatever order the shuffle gives.
TEST_F(DailyMissionTest, PriorityMissionsLeadAfterAShuffle) {
    std::vector<MissionText> pool;
    for (const char* id : {"A", "B", "C", "D", "E", "F"}) {
        MissionText mission{id};
        // A scene of its own for each mission keeps the shared-scene rule from blocking any of
        // them.
        mission.scene = id;
        mission.priority = mission.id == "C" || mission.id == "F";
        pool.push_back(mission);
    }
    ASSERT_TRUE(build(pool, "<key>NumberOfMissionsPerLevel</key> <array> <dict/> </array>"));
    EXPECT_EQ(missions.getPriorityMissions().size(), 2u);
    for (int round = 0; round < 5; ++round) {
        missions.shuffleMissions();
        const std::vector<std::string> placed = renew(2);
        // Compared as sets, because the shuffle may put either priority mission first.
        EXPECT_EQ(std::set<std::string>(placed.begin(), placed.end()), (std::set<std::string>{"C", "F"}))
            << "round " << round;
        for (const char* slot : kSlots) missions.deleteMission(slot);
        // Deleting a mission keeps its phase mark. C and F have a single phase, so without erasing
        // missionC0 and missionF0 the next round would place other missions.
        for (const char* id : {"C", "F"}) userData.erase("mission" + std::string(id) + "0");
    }
}

}  // namespace
