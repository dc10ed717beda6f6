/*
 * Checks DailyTasks at fixed instants, with the system time set by hand, the zone held at UTC and
 * the user data kept in a map. On activation the stored day number is compared with today: a new
 * day empties the rooms' progress and stores the day, while the same day loads what was saved.
 * Updates then add actions to a room until its goal is reached, and the tests check both the
 * answers and the stored text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <map>
#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/missions/DailyTasks.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"
#include "kzs/SystemTime.h"
#include "kzs/testing/LocalTimeZone.h"

using ManagerTestSupport::parse;
using ::testing::_;
using ::testing::NiceMock;

namespace {

// The least a build needs. The entry names no currency and is read back as Coins.
const char* const kReward =
    "<key>Reward</key> <array> <dict> <key>Value</key> <integer>400</integer> </dict> </array>";

// The zone is declared first, so it is in force before tasks is constructed and is put back only
// after tasks is gone.
class DailyTasksTest : public ::testing::Test {
protected:
    DailyTasksTest() : m_utc("UTC0"), tasks(character) {
        ManagerTestSupport::keepUserDataIn(character, userData);
        setNow("2014-04-10 09:00:00");
    }
    // The set time is shared by the whole process, so later tests would stay in 2014 without this.
    ~DailyTasksTest() override { KZS::SystemTime::useRealTime(); }

    static void setNow(const char* universal) {
        KZS::SystemTime::set(boost::posix_time::time_from_string(universal));
    }
    bool build(const std::string& body) {
        auto plist = parse(body);
        return tasks.build(plist.get());
    }

    KZS::testing::LocalTimeZone m_utc;
    NiceMock<GameCharacterMock> character;
    std::map<std::string, std::string> userData;
    DailyTasks tasks;
};

// 2014-04-10 is day 16170 since the epoch.
TEST_F(DailyTasksTest, NewDayClearsTheStoredProgressAndStoresTheDay) {
    ASSERT_TRUE(build(kReward));
    // 16169 is the day before, so the activation must treat the progress as old.
    userData = {{"KitchenTasks", "Cake"}, {"BathroomTasks", "1"}, {"DT_LastTime", "16169"}};
    {
        ::testing::InSequence inOrder;
        // The writes must come in this order, and only the last room and the day pass true. The
        // last room's key is spelled PlugroundTasks in the stored data, so that spelling has to
        // stay.
        EXPECT_CALL(character, saveData("KitchenTasks", "", false));
        EXPECT_CALL(character, saveData("BathroomTasks", "", false));
        EXPECT_CALL(character, saveData("BedroomTasks", "", false));
        EXPECT_CALL(character, saveData("DressupTasks", "", false));
        EXPECT_CALL(character, saveData("PlugroundTasks", "", true));
        EXPECT_CALL(character, saveData("DT_LastTime", "16170", true));
    }
    tasks.applicationDidBecomeActive();
    EXPECT_FALSE(tasks.isTaskCompleted("kitchen"));
}

TEST_F(DailyTasksTest, SameDayLoadsTheStoredProgressOnce) {
    ASSERT_TRUE(
        build(kReward + std::string("<key>Tasks</key> <dict> <key>KitchenTasks</key> <integer>3</integer>"
                                    " <key>BathroomTasks</key> <integer>2</integer> </dict>")));
    // Actions are stored as a comma-separated list. The kitchen holds 2 of 3, so one more
    // completes it, and the bathroom holds 1 of 2. The bedroom has no goal, so its single action
    // is enough.
    userData = {{"KitchenTasks", "Cake,Pizza"},
                {"BathroomTasks", "1"},
                {"BedroomTasks", "1"},
                {"DT_LastTime", "16170"}};
    // One second before midnight is still day 16170.
    setNow("2014-04-10 23:59:59");
    tasks.applicationDidBecomeActive();
    EXPECT_TRUE(tasks.isTaskCompleted("bedroom"));
    EXPECT_FALSE(tasks.isTaskCompleted("kitchen"));
    EXPECT_TRUE(tasks.updateTasks("kitchen", "Pizza"));
    // A repeated item counts again, which is what brings the kitchen to 3.
    EXPECT_EQ(userData["KitchenTasks"], "Cake,Pizza,Pizza");
    EXPECT_TRUE(tasks.updateTasks("bathroom", ""));

    // Storage is emptied behind the object's back; a second read would make the kitchen
    // incomplete.
    userData["KitchenTasks"] = "";
    tasks.applicationDidBecomeActive();
    EXPECT_TRUE(tasks.isTaskCompleted("kitchen")) << "the stored progress is read only once";
}

TEST_F(DailyTasksTest, FirstActivationSeveralDaysLaterStartsAfresh) {
    ASSERT_TRUE(build(kReward));
    tasks.applicationDidBecomeActive();
    EXPECT_TRUE(tasks.updateTasks("kitchen", "Cake"));
    EXPECT_TRUE(tasks.isTaskCompleted("kitchen"));

    // One second into the third day after, so the stored day becomes 16170 + 3 = 16173.
    setNow("2014-04-13 00:00:01");
    tasks.applicationDidBecomeActive();
    EXPECT_FALSE(tasks.isTaskCompleted("kitchen"));
    EXPECT_EQ(userData["DT_LastTime"], "16173");
}

TEST_F(DailyTasksTest, RoomWithoutGoalNeedsOneAction) {
    ASSERT_TRUE(build(kReward));
    EXPECT_TRUE(tasks.updateTasks("dressup", "Hat"));
    // The goal is already met, so the action is refused and Shoes is not stored.
    EXPECT_FALSE(tasks.updateTasks("dressup", "Shoes"));
    EXPECT_EQ(userData["DressupTasks"], "Hat");
    EXPECT_EQ(tasks.getReward("Coins"), 400);
    EXPECT_EQ(tasks.getReward("Gems"), 0);
}

TEST_F(DailyTasksTest, UnknownLocationIsAlertedAndChangesNothing) {
    ASSERT_TRUE(build(kReward));
    // Set before the calls, so that a write for an unknown room would fail the test.
    EXPECT_CALL(character, saveData(_, _, _)).Times(0);
    EXPECT_FALSE(tasks.updateTasks("garden", "Tomato"));
    EXPECT_TRUE(ManagerTestSupport::alerted("Daily Tasks Error", "updateTasks - Unknown location:garden\n"));
    EXPECT_FALSE(tasks.isTaskCompleted("attic"));
    EXPECT_TRUE(
        ManagerTestSupport::alerted("Daily Tasks Error", "isTaskCompleted - Unknown location:attic\n"));
}

TEST_F(DailyTasksTest, WithoutRewardTheBuildFailsAndEveryQueryIsRefused) {
    EXPECT_FALSE(build("<key>RequiredLevel</key> <integer>3</integer>"));
    EXPECT_TRUE(ManagerTestSupport::alerted("DailyTasks Configuration Error", "Missing attributes\n"));
    EXPECT_CALL(character, saveData(_, _, _)).Times(0);
    tasks.applicationDidBecomeActive();
    // Even level 50, well above the configured 3, is refused, because the build failed for want of
    // a reward.
    for (int level : {1, 3, 50}) EXPECT_FALSE(tasks.gotRequiredLevel(level)) << level;
    EXPECT_FALSE(tasks.updateTasks("kitchen", "Cake"));
    EXPECT_FALSE(tasks.isTaskCompleted("kitchen"));
    EXPECT_FALSE(tasks.isAllTasksCompleted());
    EXPECT_EQ(tasks.getReward("Coins"), 0);
}

TEST_F(DailyTasksTest, ResetEmptiesEveryRoom) {
    ASSERT_TRUE(build(kReward));
    // No goals are configured, so one action completes each room. The room is called playground
    // here, unlike its stored key.
    for (const char* room : {"kitchen", "bathroom", "bedroom", "dressup", "playground"})
        EXPECT_TRUE(tasks.updateTasks(room, "x")) << room;
    EXPECT_TRUE(tasks.isAllTasksCompleted());
    tasks.resetTasks();
    EXPECT_FALSE(tasks.isAllTasksCompleted());
    EXPECT_EQ(userData["PlugroundTasks"], "");
}

}  // namespace
