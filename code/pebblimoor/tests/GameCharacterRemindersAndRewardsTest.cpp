/*
 * Checks what a GameCharacter offers around its sessions: reminders while the game is away, daily
 * tasks, missions, gift boxes and special offers. Reminders live in the shared
 * LocalNotificationManager, outside the character, so the fixture empties it before and after each
 * test. Several features stay closed at level 1, and the tests open them with boostLevel(2). Time
 * moves only through advance(), which lets the tests cross a due time or a day boundary at will.
 */
#include <gtest/gtest.h>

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
        // The manager outlives the fixture, so a reminder left here would show up in whichever
        // test runs next.
        reminders()->reset();
        ModelTestEnvironment::TearDown();
    }

    GameCharacter& character() { return *m_character; }

    static LocalNotificationManager* reminders() { return LocalNotificationManager::sharedManager(); }

    // Keeps the manager's order, since the test compares whole vectors and a different order would
    // fail.
    static std::vector<std::string> scheduledIds() {
        std::vector<std::string> ids;
        for (const auto& reminder : reminders()->scheduled()) ids.push_back(reminder.id);
        return ids;
    }

    // A new pet built from the sample configuration without these reminders.
    void rebuildWithoutReminders(const std::vector<std::string>& ids) {
        // The sections are removed from the dictionary before build() reads it, so the new
        // character never learns of these reminders.
        qxzorb::QXDictionary* configuration = sampleConfiguration();
        auto* reminderSection =
            dynamic_cast<qxzorb::QXDictionary*>(configuration->objectForKey("Notifications"));
        for (const std::string& id : ids) reminderSection->removeObjectForKey(id);
        m_character = std::make_unique<GameCharacter>();
        ASSERT_TRUE(m_character->build(configuration));
    }

private:
    // Fixes local time to UTC, so the morning start and the day boundaries do not depend on the
    // machine. Declared before the character, it is set up earlier and outlives it.
    KZS::testing::LocalTimeZone m_zone{"UTC0"};
    std::unique_ptr<GameCharacter> m_character;
};

// Going away offers the needs' reminders first, then the gift's, then the automatic ones; the
// first that goes out holds back the rest. All speak of the pet by its name, and coming back
// removes them.
TEST_F(RemindersAndRewards, GoingAwaySchedulesTheFirstReminderAndComingBackRemovesIt) {
    // Eight names with two endings give 16 ids, from HungerNeeded and HungerFull to DanceNeeded
    // and DanceFull.
    std::vector<std::string> needReminders;
    for (const char* need : {"Hunger", "Hygiene", "Love", "Fun", "Energy", "Health", "Pet", "Dance"})
        for (const char* when : {"Needed", "Full"}) needReminders.push_back(std::string(need) + when);
    std::vector<std::string> needAndGiftReminders = needReminders;
    needAndGiftReminders.push_back("GiftReady");
    // Each row takes away the reminders that won in the rows before it, so the next kind in the
    // order gets its turn.
    const struct {
        std::vector<std::string> unconfigured;
        const char* first;  // null: the need reminder the needs noted
        const char* text;
        std::vector<std::string> scheduled;
    } cases[] = {
        {{}, nullptr, "Pip needs you!", {}},
        {needReminders, "GiftReady", "A present for Pip is waiting", {"GiftReady"}},
        {needAndGiftReminders, "MissYou", "Pip misses you", {"MissYou", "MissYou1", "MissYou2"}},
    };
    for (const auto& c : cases) {
        forgetPendingReminders();
        rebuildWithoutReminders(c.unconfigured);
        character().setCharacterName("Pip");
        character().applicationDidFinishLaunching();
        character().scheduleGift();
        advance(100);
        character().applicationDidEnterBackground();

        // Which need comes first is not fixed by the table, so the id is read back from the data
        // the background call stored.
        const std::string first = c.first ? c.first : character().getData("scheduledNeed");
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(scheduledIds(), c.first ? c.scheduled : std::vector<std::string>{first});
        // rfind with position 0 matches only at the start, so this is a prefix test and the rest
        // of the text may vary.
        EXPECT_EQ(reminders()->pending().at(first).text.rfind(c.text, 0), 0u) << first;
        if (first == "GiftReady") {
            // The gift was scheduled 100 seconds before the game went away, and 3500 more seconds
            // complete its 3600.
            EXPECT_EQ(reminders()->pending().at(first).time, KZS::SystemTime::secondsSinceEpoch() + 3500);
        }

        advance(3600);
        character().applicationWillEnterForeground();
        EXPECT_TRUE(reminders()->pending().empty()) << first;
    }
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
    // The day starts at 9:00, so this return is at 10:00 on the same day; the next one, 24 hours
    // later, falls on the following day and clears the task.
    advance(3600);
    character().applicationWillEnterForeground();
    EXPECT_TRUE(character().isDailyTaskCompleted("bedroom")) << "the same day";

    character().applicationDidEnterBackground();
    advance(24 * 3600);
    character().applicationWillEnterForeground();
    EXPECT_FALSE(character().isDailyTaskCompleted("bedroom")) << "a new day";

    // The new day has already cleared the task, so it is completed again; otherwise the check
    // after the reset would pass without the reset doing anything.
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
    // The mission has to exist before its type and target are read, so a failure here ends the
    // test.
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
    // The window opened at the level-up just above; a lower bound of 86340 seconds leaves a minute
    // of slack below the full 86400.
    EXPECT_GT(character().getCurrentOfferRemainingSeconds(), 24 * 3600 - 60) << "a day's window";
    EXPECT_LE(character().getCurrentOfferRemainingSeconds(), 24 * 3600);
}

}  // namespace
