/*
 * Checks how a built character answers over a day of play: mood, hints, prompts, idle animations,
 * wants, daily bonus, plots and mini-games. The tests set scores or move the test clock with
 * advance(), then ask the character again, so the expected numbers depend on the steps before
 * them. Several answers fall back to a general setting when a place or tool has none of its own.
 * Time thresholds are probed close to their limit to show on which side the limit itself falls.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"
#include "code/pebblimoor/tests/ModelTestEnvironment.h"
#include "qxzorb/QXArray.h"

namespace {

// The sample pet at its first start; mini-games want hunger and energy at 20 percent and a
// mood of 30, and fun is left out of the pet's refusals.
class DailyLife : public ModelTestEnvironment {
protected:
    // The base set-up prepares the data that the build reads, so it has to run first.
    void SetUp() override {
        ModelTestEnvironment::SetUp();
        build(sampleConfiguration());
    }

    void build(qxzorb::QXDictionary* configuration) {
        m_character = std::make_unique<GameCharacter>();
        ASSERT_TRUE(m_character->build(configuration));
    }

    GameCharacter& character() { return *m_character; }

    // Every need (the health parts each half of the health) at the same percent.
    void setNeedsTo(int percent) {
        for (const char* needId : {"Hunger", "Hygiene", "Love", "Fun", "Energy", "Pet", "Dance"})
            character().setScoreValue(needId, percent);
        // The parts hold at most 50 each, so half the percentage in both gives the health the same
        // percentage as the other needs. The division drops a remainder: 25 would give 12 and 12,
        // or 24.
        character().setScoreValue("HealthGeneral", percent / 2);
        character().setScoreValue("HealthDoctor", percent / 2);
    }

private:
    std::unique_ptr<GameCharacter> m_character;
};

TEST_F(DailyLife, TheMoodToPlayAndTheReasonForARefusal) {
    // The reason is filled in even for a pet that is willing to play, so it does not tell whether
    // the pet refuses. In the fourth case a plain average of the eight needs is 26 without fun,
    // below the 30 wanted, but (7 x 26 + 100) / 8 = 35.25 with it. That is how the pet can refuse
    // while the reason is not "Need".
    const struct {
        const char* situation;
        int everyNeed;
        std::map<std::string, int> except;
        bool inTheMood;
        const char* reason;
    } cases[] = {
        {"content", 80, {}, true, "Coins"},
        {"hungry", 80, {{"Hunger", 10}}, false, "Sleep"},
        {"low all over", 20, {}, false, "Need"},
        // the refusal skips the excluded fun, the reason weighs it
        {"low all over, fun aside", 26, {{"Fun", 100}}, false, "Coins"},
        {"bored only", 80, {{"Fun", 0}}, true, "Coins"},
    };
    // The cases share one character. Setting all the needs first wipes out the exceptions of the
    // case before, and the exceptions must come second to survive.
    for (const auto& pet : cases) {
        setNeedsTo(pet.everyNeed);
        for (const auto& need : pet.except) character().setScoreValue(need.first, need.second);
        EXPECT_EQ(character().isInTheMoodToPlay(), pet.inTheMood) << pet.situation;
        EXPECT_EQ(character().getMiniGameRefuseReason(), pet.reason) << pet.situation;
    }
}

TEST_F(DailyLife, HintsOfAPlaceOrToolReplaceTheGeneralOnes) {
    EXPECT_EQ(character().getAutoHelpInitialDelay("garden"), 6);
    EXPECT_EQ(character().getAutoHelpPeriodicDelay("garden"), 15);
    EXPECT_FALSE(character().isAutoMapOnLevelUp("garden"));
    // The kitchen has no hints of its own and the empty name means no place; both get the general
    // 4 and 10 seconds. Unknown or empty tools fall back in the same way below.
    for (const char* location : {"kitchen", ""}) {
        EXPECT_EQ(character().getAutoHelpInitialDelay(location), 4) << location;
        EXPECT_EQ(character().getAutoHelpPeriodicDelay(location), 10) << location;
        EXPECT_TRUE(character().isAutoMapOnLevelUp(location)) << location;
    }
    EXPECT_EQ(character().getAutoHelpToolInitialDelay("Sponge"), 3);
    EXPECT_EQ(character().getAutoHelpToolPeriodicDelay("Sponge"), 8);
    EXPECT_EQ(character().getAutoHelpToolInitialDelay("Milk"), 4);
    EXPECT_EQ(character().getAutoHelpToolPeriodicDelay(""), 10);
}

// Announcements from level 3; the rate-us prompt waits 600 s of play between showings.
TEST_F(DailyLife, GatesOnTheLevelAndThePlayTime) {
    EXPECT_FALSE(character().gotAnnouncmentRequiredLevel());
    EXPECT_FALSE(character().gotRateUsRequiredLevel());
    character().boostLevel(3);
    EXPECT_TRUE(character().gotAnnouncmentRequiredLevel());

    // Starts the count of play time that the rate-us delay is measured in.
    character().applicationDidFinishLaunching();
    EXPECT_TRUE(character().rateUsPlayTimeDelayExpired()) << "never shown";
    advance(100);
    character().onShowRateUs();
    // Exactly 600 seconds of play since the showing are not enough; the delay must be exceeded.
    // The hour in the background adds nothing, so one more second in the foreground makes 601 and
    // lets the prompt appear.
    advance(600);
    EXPECT_FALSE(character().rateUsPlayTimeDelayExpired());
    character().applicationDidEnterBackground();
    advance(3600);
    character().applicationWillEnterForeground();
    EXPECT_FALSE(character().rateUsPlayTimeDelayExpired()) << "time away is no play time";
    advance(1);
    EXPECT_TRUE(character().rateUsPlayTimeDelayExpired());
}

TEST_F(DailyLife, TheIdleAnimationFollowsTheMoodAndSleep) {
    std::string description;
    const std::string happy = character().getIdleAnimation(description);
    // Two animations fit the happy mood and either may be chosen, so the test accepts both. The
    // description comes back through the argument.
    EXPECT_TRUE(happy == "idleHappy1" || happy == "idleHappy2") << happy;
    EXPECT_EQ(description, "Happy");
    // Sleep overrides the mood: the needs have not changed since the happy answer.
    character().setSleepingMode(true);
    EXPECT_EQ(character().getIdleAnimation(description), "sleeping");
    EXPECT_EQ(description, "Sleeping");
}

// A second timing from level 2 shows the wants every 4 seconds instead of 8.
TEST_F(DailyLife, BabyWantsTakeTheTimingOfEachNewLevel) {
    qxzorb::QXDictionary* configuration = sampleConfiguration();
    auto* babyWants = dynamic_cast<qxzorb::QXDictionary*>(configuration->objectForKey("BabyWants"));
    auto timing = ManagerTestSupport::parse(
        "<key>MinLevel</key><integer>2</integer>"
        "<key>Show</key><dict><key>Period</key><real>4.0</real><key>IntenseWant</key><false/>"
        "<key>IntenseMaxCount</key><integer>1</integer></dict>");
    // Added before the build, which is when the timings are read.
    dynamic_cast<qxzorb::QXArray*>(babyWants->objectForKey("Timings"))->addObject(timing.get());
    build(configuration);

    EXPECT_FLOAT_EQ(character().getBabyWantsPeriod("Show"), 8.0f);
    // Level 1 takes 100 points, so this amount reaches level 2 and its timing. The reset goes back
    // to level 1 and the period with it.
    character().applyInfluence("xp", 100);
    ASSERT_EQ(character().getCurrentLevel(), 2);
    EXPECT_FLOAT_EQ(character().getBabyWantsPeriod("Show"), 4.0f);
    character().resetAll(false);
    EXPECT_FLOAT_EQ(character().getBabyWantsPeriod("Show"), 8.0f);
}

TEST_F(DailyLife, TheDailyBonusCountsConsecutiveDays) {
    // Asking also counts the day, so a second call on the same day gives 0, meaning no new bonus.
    // After 24 hours the next day follows as 2, and getDailyBonusDay() reads it without counting
    // again.
    EXPECT_EQ(character().calculateDailyBonusDay(), 1);
    EXPECT_EQ(character().getBonusForDay(1, "Coins"), 50);
    EXPECT_EQ(character().calculateDailyBonusDay(), 0) << "today is counted";
    advance(24 * 3600);
    EXPECT_EQ(character().calculateDailyBonusDay(), 2);
    EXPECT_EQ(character().getDailyBonusDay(), 2);
}

// The tomato seed grows for 600 s in three stages and decays 1200 s after it is ready.
TEST_F(DailyLife, APlotGrowsItsSeedFromTheToolCatalogue) {
    // The plot is opened first, then given its seed, and growth starts with the activation.
    character().makePlotAvailable("plot1");
    character().plotVisited("plot1", "TomatoSeed");
    character().activatePlot("plot1");
    EXPECT_EQ(character().getToolInPlot("plot1"), "TomatoSeed");
    EXPECT_EQ(character().getPlotRemainingTime("plot1"), 600);
    advance(250);
    // Three stages in 600 seconds last 200 each, and they count from 0, so 250 seconds fall in
    // stage 1.
    EXPECT_EQ(character().getPlotProgressStage("plot1"), 1);
    advance(350);
    // 250 + 350 = 600 seconds: the plant is ready, which is reported as 100 and not as a further
    // stage. After another 1200 seconds the value 1000 stands for decayed.
    EXPECT_EQ(character().getPlotProgressStage("plot1"), 100);
    EXPECT_TRUE(character().plotCanDecay("plot1"));
    advance(1200);
    EXPECT_EQ(character().getPlotProgressStage("plot1"), 1000);
}

TEST_F(DailyLife, MiniGameRecords) {
    EXPECT_FLOAT_EQ(character().getMiniGameNeedMultiplier("Ball"), 0.5f);
    EXPECT_FLOAT_EQ(character().getMiniGameCurrencyMultiplier("Ball"), 0.2f);
    character().setMiniGameHighScore("Ball", 420);
    EXPECT_EQ(character().getMiniGameHighScore("Ball"), 420);
    // Price and currency are asked for separately with the same index, so both calls must use the
    // same one to describe a single offer: here 20 gems.
    EXPECT_EQ(character().getMiniGamePlayOnPrice(0), 20);
    EXPECT_EQ(character().getMiniGamePlayOnCurrency(0), "Gems");
    EXPECT_EQ(character().getMiniGameTimesToShowPlayOnDialog(), 1);
}

}  // namespace
