/*
 * Runs DailyTasks through one day of play, from no progress to every room finished. A table lists
 * the updates in order; for each one the test states what must be saved through the character
 * mock, what updateTasks returns and which rooms are complete afterwards. The steps build on each
 * other inside the same DailyTasks object, so moving or removing one changes the expected results
 * of those after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/missions/DailyTasks.h"
#include "common/services/QXDictionaryUtils.h"
#include "qxzorb/QXDictionary.h"

using ::testing::Return;

int __test_unit_TestDailyTasks() { return 0; }

namespace {

const char* const KITCHEN_LOCATION = "kitchen";
const char* const BATHROOM_LOCATION = "bathroom";
const char* const BEDROOM_LOCATION = "bedroom";
const char* const DRESSUP_LOCATION = "dressup";
const char* const PLAYGROUND_LOCATION = "playground";

// The numbers under Tasks are how many updates a room needs: three for the kitchen, two for the
// bathroom, one for the bedroom.
const char* const kDailyTasksFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>RequiredLevel</key> <integer>3</integer>\n"
    "  <key>Reward</key>\n"
    "  <array>\n"
    "    <dict> <key>Value</key> <integer>400</integer> <key>Currency</key> <string>Coins</string> </dict>\n"
    "    <dict> <key>Value</key> <integer>4</integer> <key>Currency</key> <string>Gems</string> </dict>\n"
    "  </array>\n"
    "  <key>Tasks</key>\n"
    "  <dict>\n"
    "    <key>KitchenTasks</key> <integer>3</integer>\n"
    "    <key>BathroomTasks</key> <integer>2</integer>\n"
    "    <key>BedroomTasks</key> <integer>1</integer>\n"
    "    <key>DressupTasks</key> <integer>2</integer>\n"
    "    <key>PlaygroundTasks</key> <integer>1</integer>\n"
    "  </dict>\n"
    "</dict>\n"
    "</plist>";

// Must stay in the same order as the rooms array in expectCompletion, since the two are matched by
// index.
const char* const kRooms[] = {KITCHEN_LOCATION, BATHROOM_LOCATION, BEDROOM_LOCATION, DRESSUP_LOCATION,
                              PLAYGROUND_LOCATION};

// Filled by position in the step table, so the order of the fields matters; all comes last.
struct Completion {
    bool kitchen, bathroom, bedroom, dressup, playground, all;
};

// Checks all five rooms and the overall flag, so an update that wrongly touches another room is
// caught as well. The step number serves only the failure message, with 0 for the state before the
// first update.
void expectCompletion(const DailyTasks& dailyTasks, const Completion& expected, int step) {
    const bool rooms[] = {expected.kitchen, expected.bathroom, expected.bedroom, expected.dressup,
                          expected.playground};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dailyTasks.isTaskCompleted(kRooms[i]), rooms[i]) << "step " << step << ", " << kRooms[i];
    EXPECT_EQ(dailyTasks.isAllTasksCompleted(), expected.all) << "step " << step;
}

}  // namespace

TEST(DailyTasks, dailyTasksOperation) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kDailyTasksFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    GameCharacterMock gameCharacterMock;
    DailyTasks dailyTasks(gameCharacterMock);
    EXPECT_TRUE(dailyTasks.build(plist));

    // The required level of 3 is inclusive: 3 passes and 1 does not.
    EXPECT_FALSE(dailyTasks.gotRequiredLevel(1));
    EXPECT_TRUE(dailyTasks.gotRequiredLevel(3));
    EXPECT_TRUE(dailyTasks.gotRequiredLevel(5));
    EXPECT_EQ(dailyTasks.getReward("Coins"), 400);
    EXPECT_EQ(dailyTasks.getReward("Gems"), 4);
    // Right after build no room counts as complete.
    expectCompletion(dailyTasks, {false, false, false, false, false, false}, 0);

    const struct {
        const char* savedKey;  // null: the update saves nothing
        // Holds the whole progress of the room and not just the new task. Named tasks are joined
        // by commas and repeats count, so Cucumber, Pizza, Pizza completes the kitchen's three.
        // With an empty task name a running count is saved, as in the bathroom's 1 and 2.
        const char* savedValue;
        const char* location;
        const char* task;
        // True just for the update that completes the room. The third kitchen task returns true,
        // while Hamburger after it returns false although the kitchen is still complete.
        bool answer;
        // The overall flag turns true at step 13, when the bedroom's single task fills the last
        // open room.
        Completion completion;
    } steps[] = {
        {"KitchenTasks",
         "Cucumber",
         KITCHEN_LOCATION,
         "Cucumber",
         false,
         {false, false, false, false, false, false}},
        {"KitchenTasks",
         "Cucumber,Pizza",
         KITCHEN_LOCATION,
         "Pizza",
         false,
         {false, false, false, false, false, false}},
        {"KitchenTasks",
         "Cucumber,Pizza,Pizza",
         KITCHEN_LOCATION,
         "Pizza",
         true,
         {true, false, false, false, false, false}},
        {nullptr, nullptr, KITCHEN_LOCATION, "Hamburger", false, {true, false, false, false, false, false}},
        {nullptr, nullptr, KITCHEN_LOCATION, "Cupcake", false, {true, false, false, false, false, false}},
        {"DressupTasks",
         "Pants1",
         DRESSUP_LOCATION,
         "Pants1",
         false,
         {true, false, false, false, false, false}},
        {"DressupTasks",
         "Pants1,Shirt1",
         DRESSUP_LOCATION,
         "Shirt1",
         true,
         {true, false, false, true, false, false}},
        {"PlugroundTasks",
         "slicingGame",
         PLAYGROUND_LOCATION,
         "slicingGame",
         true,
         {true, false, false, true, true, false}},
        {"BathroomTasks", "1", BATHROOM_LOCATION, "", false, {true, false, false, true, true, false}},
        {"BathroomTasks", "2", BATHROOM_LOCATION, "", true, {true, true, false, true, true, false}},
        {nullptr, nullptr, BATHROOM_LOCATION, "", false, {true, true, false, true, true, false}},
        {nullptr, nullptr, BATHROOM_LOCATION, "", false, {true, true, false, true, true, false}},
        {"BedroomTasks", "1", BEDROOM_LOCATION, "", true, {true, true, true, true, true, true}},
        {nullptr, nullptr, BEDROOM_LOCATION, "", false, {true, true, true, true, true, true}},
    };
    int number = 1;
    for (const auto& step : steps) {
        // Steps without a key set no expectation, yet an unwanted save still fails: once saveData
        // has expectations, a call that matches none of them, or one already used up, is an error.
        if (step.savedKey)
            EXPECT_CALL(gameCharacterMock, saveData(step.savedKey, step.savedValue, true))
                .WillOnce(Return(true));
        // Runs after the expectation is set, because the save happens inside this call.
        EXPECT_EQ(dailyTasks.updateTasks(step.location, step.task), step.answer) << "step " << number;
        expectCompletion(dailyTasks, step.completion, number);
        ++number;
    }
}
