/*
 * Drives a GameCharacter built from the sample configuration through launch, background,
 * foreground and reset, and checks what each step does to needs, experience, currencies, play time
 * and stored data. The tests move time themselves with advance(), so every expected number follows
 * exactly from the seconds passed. Play time runs from applicationDidFinishLaunching to the
 * background call, and the time away is charged to the needs when the game returns to the
 * foreground. Posts are caught by a NotificationRecorder, which has to exist before the call it
 * watches.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/tests/ModelTestEnvironment.h"
#include "kzs/testing/NotificationRecorder.h"

namespace {

const int kThreeHours = 3 * 3600;

class GameCharacterLifeCycle : public ModelTestEnvironment {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the environment is prepared only through this
        // call, and it has to come before the character is created.
        ModelTestEnvironment::SetUp();
        m_character = std::make_unique<GameCharacter>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a character
        // that was not built.
        ASSERT_TRUE(m_character->build(sampleConfiguration()));
    }

    GameCharacter& character() { return *m_character; }

private:
    std::unique_ptr<GameCharacter> m_character;
};

// The sample's needs start at 80 (the health parts at 40) and drift 100 s in game at their
// on-game rates; three hours away they drop at the off-game rate, the need drawn at the
// background at the full rate, every other at half of it. Energy keeps its semi-refill level
// (30); the doctor's part of health needs level 2 and stays.
TEST_F(GameCharacterLifeCycle, ThreeHoursAwayDropTheNeedsByTheOffGameRate) {
    character().applicationDidFinishLaunching();
    advance(100);
    EXPECT_TRUE(character().applyInfluence("xp", 30));
    character().increaseCurrency(20, "Coins");
    const std::map<std::string, int> afterPlay = {{"Hunger", 75}, {"Hygiene", 76}, {"Love", 74},
                                                  {"Fun", 75},    {"Energy", 77},  {"Health", 79}};
    for (const auto& need : afterPlay)
        EXPECT_EQ(character().getNeedValue(need.first), need.second) << need.first;

    character().applicationDidEnterBackground();
    const std::string drawn = character().getData("randomNeed");
    // The background call draws one need and stores its name. It must be a key of the table, or no
    // row below would be compared at the full rate.
    ASSERT_EQ(afterPlay.count(drawn), 1u) << "drawn: " << drawn;
    EXPECT_EQ(character().getTotalPlayTime(), 100);

    advance(kThreeHours);
    character().applicationWillEnterForeground();

    // Hunger stands at 75 when the game goes away: three hours cost 50 points at the full rate,
    // leaving 25, or 25 points at half, leaving 50. Energy would fall from 77 to 27 at the full
    // rate but stops at 30. Health loses only 25 or about 12 of its 79, because one of its parts
    // stays.
    const struct {
        const char* need;
        int fullRate;
        int halfRate;
    } expected[] = {{"Hunger", 25, 50}, {"Hygiene", 26, 51}, {"Love", 24, 49},
                    {"Fun", 25, 50},    {"Energy", 30, 52},  {"Health", 54, 67}};
    for (const auto& need : expected)
        EXPECT_EQ(character().getNeedValue(need.need), drawn == need.need ? need.fullRate : need.halfRate)
            << need.need;
    EXPECT_EQ(character().getData("randomNeed"), "");

    EXPECT_EQ(character().getXp(), 30);
    EXPECT_EQ(character().getCurrencyAmount("Coins"), 520);
    EXPECT_EQ(character().getCurrencyAmount("Gems"), 10);
    EXPECT_EQ(character().getTotalPlayTime(), 100) << "time away is no play time";
    // The session resumes with the foreground call, so these 50 seconds add to the 100 from
    // before.
    advance(50);
    EXPECT_EQ(character().getTotalPlayTime(), 150);
}

// Termination and the back button's exit follow the background: the second call must count
// neither the play time nor the time away again.
TEST_F(GameCharacterLifeCycle, TerminationAfterTheBackgroundChangesNothing) {
    character().applicationDidFinishLaunching();
    advance(100);
    character().applicationDidEnterBackground();
    const int hunger = character().getNeedValue("Hunger");
    advance(kThreeHours);
    // Created after the first background call, so it counts only the post of the second one, which
    // is still sent.
    KZS::testing::NotificationRecorder recorder{"applicationDidEnterBackground"};
    character().applicationDidEnterBackground();
    EXPECT_EQ(recorder.count("applicationDidEnterBackground"), 1u);
    EXPECT_EQ(character().getTotalPlayTime(), 100);

    character().applicationWillEnterForeground();
    // If the second background call had restarted the time away, nothing would have elapsed here
    // and Hunger would still be 75.
    EXPECT_LT(character().getNeedValue("Hunger"), hunger) << "the time away still drops the needs";
    // In play Hunger loses about 5 points in 100 seconds, which over three hours would be some 540
    // points and would empty it.
    EXPECT_GE(character().getNeedValue("Hunger"), 25) << "at the off-game rate, not the faster in-game one";
}

// The ignore flag covers a single call: that one draws no need and leaves the session running, and
// the next one clears nothing further but draws a need as usual.
TEST_F(GameCharacterLifeCycle, IgnoredBackgroundOnlyPostsItsNotification) {
    character().applicationDidFinishLaunching();
    advance(100);
    character().setIgnoreEnteringBackground();
    KZS::testing::NotificationRecorder recorder{"applicationDidEnterBackground"};
    character().applicationDidEnterBackground();
    EXPECT_EQ(recorder.count("applicationDidEnterBackground"), 1u);
    EXPECT_EQ(character().getData("randomNeed"), "");
    EXPECT_EQ(character().getTotalPlayTime(), 100) << "the session goes on";

    character().applicationDidEnterBackground();
    EXPECT_NE(character().getData("randomNeed"), "") << "the following call behaves normally";
    EXPECT_EQ(character().getTotalPlayTime(), 100);
}

// Without build() the foreground call posts nothing, while the background call still posts but
// draws no need. Comparing the whole list of names also proves that no foreground post slipped in.
TEST_F(GameCharacterLifeCycle, UnbuiltCharacterOnlyPostsTheBackground) {
    GameCharacter unbuilt;
    KZS::testing::NotificationRecorder recorder{"applicationDidEnterBackground",
                                                "applicationWillEnterForeground"};
    unbuilt.applicationDidFinishLaunching();
    unbuilt.applicationWillEnterForeground();
    unbuilt.applicationDidEnterBackground();
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"applicationDidEnterBackground"}));
    EXPECT_EQ(unbuilt.getData("randomNeed"), "");
}

TEST_F(GameCharacterLifeCycle, ForegroundPostsItsNotification) {
    KZS::testing::NotificationRecorder recorder{"applicationWillEnterForeground"};
    character().applicationWillEnterForeground();
    EXPECT_EQ(recorder.count("applicationWillEnterForeground"), 1u);
}

TEST_F(GameCharacterLifeCycle, SleepingModeIsStoredAndReadAtStart) {
    EXPECT_FALSE(character().isInSleepingMode());
    character().toggleSleepingMode();
    EXPECT_TRUE(character().isInSleepingMode());
    EXPECT_EQ(character().getData("sleepingMode"), "1");
    // A second, unbuilt character sees the flag too, so it is read from shared stored data and not
    // from the object that set it.
    EXPECT_TRUE(GameCharacter().isInSleepingMode());

    character().setSleepingMode(false);
    EXPECT_EQ(character().getData("sleepingMode"), "0");
    EXPECT_FALSE(GameCharacter().isInSleepingMode());
}

TEST_F(GameCharacterLifeCycle, LevelUpThroughExperienceInfluence) {
    KZS::testing::NotificationRecorder recorder{"LevelUp", "ApplyInfluence"};
    // Level 1 asks for 100 experience. The surplus point is not carried over, so experience
    // restarts at 0, yet the notification reports the full 101 and is posted after the level-up.
    EXPECT_TRUE(character().applyInfluence("xp", 101));
    EXPECT_EQ(character().getCurrentLevel(), 2);
    EXPECT_EQ(character().getXp(), 0);
    EXPECT_EQ(character().getNeedCapacity("Hunger"), 110);
    EXPECT_EQ(character().getGiftPeriod(), 7200);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"LevelUp", "ApplyInfluence"}));
    EXPECT_EQ(recorder.posts()[1].value("influenceeId"), "xp");
    EXPECT_EQ(recorder.posts()[1].value("influenceValue"), "101");

    character().setIgnoreChangeVisualState(true);
    // While level-ups are held back, experience stops at the 120 that level 2 asks for, so the 500
    // are not kept for later. Once the flag is cleared, tryToLevelUp() finds the level full and
    // moves on.
    character().applyInfluence("xp", 500);
    EXPECT_EQ(character().getCurrentLevel(), 2) << "the level-up is held back";
    EXPECT_EQ(character().getXp(), 120);
    character().setIgnoreChangeVisualState(false);
    character().tryToLevelUp();
    EXPECT_EQ(character().getCurrentLevel(), 3);
    EXPECT_EQ(recorder.count("LevelUp"), 2u);
}

TEST_F(GameCharacterLifeCycle, NeedInfluenceThatChangesNothingIsNotAnnounced) {
    KZS::testing::NotificationRecorder recorder{"ApplyInfluence"};
    EXPECT_FALSE(character().applyInfluence("Unknown", 10));
    EXPECT_FALSE(character().applyInfluence("HealthDoctor", 10)) << "needs level 2";
    EXPECT_TRUE(character().applyInfluence("Hunger", 10));
    // The two refused influences return false and post nothing, so only Hunger's step from 80 to
    // 90 is counted.
    EXPECT_EQ(recorder.count("ApplyInfluence"), 1u);
    EXPECT_EQ(character().getNeedValue("Hunger"), 90);
}

TEST_F(GameCharacterLifeCycle, PendingInfluencesAreAnnouncedAndApplied) {
    KZS::testing::NotificationRecorder recorder{"CreateInfluence", "AutoInfluence"};
    character().createInfluence("xp", 0);
    character().createAutoInfluence("Coins", 0);
    EXPECT_TRUE(recorder.posts().empty()) << "values below 1 create nothing";

    // The five parts become one influence, announced under its first entry, xp, with the sum 100 +
    // 10 + 20 + 30 + 40 = 200. Both kinds share one id sequence from 0, and the refused calls
    // above used up no id.
    character().createInfluence({{"xp", 100}, {"Hunger", 10}, {"Love", 20}, {"Fun", 30}, {"Energy", 40}});
    character().createAutoInfluence("Coins", 15);
    ASSERT_EQ(recorder.posts().size(), 2u);
    const auto& created = recorder.posts()[0];
    EXPECT_EQ(created.name, "CreateInfluence");
    EXPECT_EQ(created.value("influenceId"), "0");
    EXPECT_EQ(created.value("influenceeId"), "xp");
    EXPECT_EQ(created.value("influenceValue"), "200");
    EXPECT_EQ(created.value("influenceSize"), "3");
    EXPECT_EQ(recorder.posts()[1].name, "AutoInfluence");
    EXPECT_EQ(recorder.posts()[1].value("influenceId"), "1");
    EXPECT_EQ(recorder.posts()[1].value("influenceSize"), "1");

    // Applies influence 0 alone; the 15 coins of influence 1 wait for applyAllInfluences(), which
    // then turns 500 into 515.
    EXPECT_TRUE(character().applyInfluence(0));
    EXPECT_EQ(character().getXp(), 0) << "100 experience at level 1 levels up";
    EXPECT_EQ(character().getCurrentLevel(), 2);
    EXPECT_TRUE(character().applyAllInfluences());
    EXPECT_EQ(character().getCurrencyAmount("Coins"), 515);
    EXPECT_FALSE(character().applyAllInfluences()) << "nothing is pending any more";
}

TEST_F(GameCharacterLifeCycle, ResetBringsBackAFreshPet) {
    // 150 experience reaches level 2, so the reset has a level, a raised need capacity and extra
    // coins to undo.
    character().applyInfluence("xp", 150);
    character().increaseCurrency(100, "Coins");
    character().applicationDidFinishLaunching();
    advance(40);
    character().applicationDidEnterBackground();
    character().resetAll(false);
    EXPECT_EQ(character().getCurrentLevel(), 1);
    EXPECT_EQ(character().getXp(), 0);
    EXPECT_EQ(character().getNeedCapacity("Hunger"), 100);
    EXPECT_EQ(character().getCurrencyAmount("Coins"), 500);
    EXPECT_EQ(character().getTotalPlayTime(), 40) << "play time is kept on reset";
}

}  // namespace
