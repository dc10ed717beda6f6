#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/tests/ModelTestEnvironment.h"
#include "kzs/LocalNotificationManager.h"
#include "kzs/testing/LocalTimeZone.h"

namespace {

// The sample pet at its first start, a Thursday at 9 in the morning, with no reminder
// pending.
class RemindersAndRewards : public ModelTestEnvironment {
protected:
    void SetUp() override {
        ModelTestEnvironment::SetUp();
        reminders()->reset();
        m_character = std::make_unique<GameCharacter>();
        ASSERT_TRUE(m_character->build(sampleConfiguration()));
    }

    void TearDown() override {
        reminders()->reset();
        ModelTestEnvironment::TearDown();
    }

    GameCharacter& character() { return *m_character; }

    static LocalNotificationManager* reminders() { return LocalNotificationManager::sharedManager(); }

    static std::vector<std::string> scheduledIds() {
        std::vector<std::string> ids;
        for (const auto& reminder : reminders()->scheduled()) ids.push_back(reminder.id);
        return ids;
    }

    static std::size_t positionOf(const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) - ids.begin();
    }

private:
    KZS::testing::LocalTimeZone m_zone{"UTC0"};
    std::unique_ptr<GameCharacter> m_character;
};

// The gift reminder comes after the needs' and before the automatic ones; all of them speak
// of the pet by its name. Coming back removes the gift's and the automatic reminders.
TEST_F(RemindersAndRewards, GoingAwaySchedulesTheRemindersAndComingBackRemovesThem) {
    character().setCharacterName("Pip");
    character().applicationDidFinishLaunching();
    character().scheduleGift();
    advance(100);
    character().applicationDidEnterBackground();

    const auto& pending = reminders()->pending();
    ASSERT_EQ(pending.count("GiftReady"), 1u);
    EXPECT_EQ(pending.at("GiftReady").time, KZS::SystemTime::secondsSinceEpoch() + 3500);
    EXPECT_EQ(pending.at("GiftReady").text, "A present for Pip is waiting");
    ASSERT_EQ(pending.count("MissYou"), 1u);
    EXPECT_EQ(pending.at("MissYou").text, "Pip misses you");
    EXPECT_EQ(pending.at("MissYou").extras.at("scene"), "Ondi");
    EXPECT_EQ(pending.count("MissYou2"), 1u) << "with its repeats";
    const std::vector<std::string> order = scheduledIds();
    EXPECT_LT(positionOf(order, character().getData("scheduledNeed")), positionOf(order, "GiftReady"));
    EXPECT_LT(positionOf(order, "GiftReady"), positionOf(order, "MissYou"));

    advance(3600);
    character().applicationWillEnterForeground();
    for (const char* id : {"GiftReady", "MissYou", "MissYou1", "MissYou2", "SundayVisit"})
        EXPECT_EQ(reminders()->pending().count(id), 0u) << id;
}

// Daily tasks open at level 2; the bedroom's task is one nap.
TEST_F(RemindersAndRewards, DailyTasksStartAgainOnANewDayAndOnAReset) {
    EXPECT_FALSE(character().gotDailyTasksRequiredLevel());
    character().boostLevel(2);
    EXPECT_TRUE(character().gotDailyTasksRequiredLevel());
    EXPECT_EQ(character().getDailyTasksReward("Gems"), 2);

    character().applicationDidFinishLaunching();
    EXPECT_TRUE(character().updateDailyTasks("bedroom", ""));
    EXPECT_TRUE(character().isDailyTaskCompleted("bedroom"));
    character().applicationDidEnterBackground();
    advance(3600);
    character().applicationWillEnterForeground();
    EXPECT_TRUE(character().isDailyTaskCompleted("bedroom")) << "the same day";

    character().applicationDidEnterBackground();
    advance(24 * 3600);
    character().applicationWillEnterForeground();
    EXPECT_FALSE(character().isDailyTaskCompleted("bedroom")) << "a new day";

    character().updateDailyTasks("bedroom", "");
    character().resetAll(false);
    EXPECT_FALSE(character().isDailyTaskCompleted("bedroom"));
}

// The mission stack opens at level 2, with two missions at that level.
TEST_F(RemindersAndRewards, MissionsOpenWithTheirLevel) {
    EXPECT_FALSE(character().shouldShowMissionStack());
    character().boostLevel(2);
    EXPECT_TRUE(character().shouldShowMissionStack());
    EXPECT_EQ(character().getNumberOfMissionPerLevel(), 2);
    EXPECT_FLOAT_EQ(character().getTabSwitchDelay(), 0.15f);

    EXPECT_FALSE(character().hasMission("mission1"));
    character().createMission("mission1");
    ASSERT_TRUE(character().hasMission("mission1"));
    EXPECT_FALSE(character().getMissionType("mission1").empty());
    EXPECT_GE(character().getMissionCounterTarget("mission1"), 1);
    character().deleteMission("mission1");
    EXPECT_FALSE(character().hasMission("mission1"));
}

// Offers start at level 2; a level-up opens the starter pack.
TEST_F(RemindersAndRewards, GiftBoxesAndTheLevelUpOffer) {
    EXPECT_NE(character().getPlimboGift("SmallBox"), nullptr);
    EXPECT_EQ(character().getPlimboGift("BigBox"), nullptr);
    EXPECT_FALSE(character().isPlimboGiftInAutoCollectMode());
    EXPECT_TRUE(character().isPlimboGiftInShowInstantRewardMode());

    ASSERT_NE(character().getSpecialOfferManager(), nullptr);
    EXPECT_FALSE(character().shouldShowOfferButton(true)) << "level 1";
    character().boostLevel(2);
    EXPECT_TRUE(character().shouldShowOfferButton(true));
    EXPECT_EQ(character().getCurrentSpecialOfferTrigger(), "levelup");
    EXPECT_EQ(character().getCurrentOfferNotificationId(), "StarterPackOffer");
    EXPECT_GT(character().getCurrentOfferRemainingSeconds(), 24 * 3600 - 60) << "a day's window";
    EXPECT_LE(character().getCurrentOfferRemainingSeconds(), 24 * 3600);
}

}  // namespace
