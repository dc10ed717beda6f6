/*
 * Plays the level-up steps and the bedroom lamp steps tick by tick and checks what they ask for at
 * which moment. A level-up goes from a burst through claps and a run of notifications to a dialog,
 * whose close notification moves the stage on. The lamp step waits for the mobile, fills the
 * energy bar, hints that it is full and ends when the mobile stops. The tests set flags such as
 * _mobileOn in place of the player, and the step picks them up in its next tick.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBedLampClose.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/test/OndiTutorialStepTest.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZSprite.h"

namespace {

using KZS::testing::NotificationRecorder;

class LevelUpStepsTest : public ondisteptest::OndiTutorialStepTest {
protected:
    // The bar the steps fill, under the parent outlet the tutorial's layout gives.
    KZProgressBar* addBar(engine::Node* parent) {
        // The parent outlets belong to the tutorial that start() creates, so a bar can be added
        // only after it. By then launching has removed the sample bars, which leaves this one as
        // the first.
        KZProgressBar* bar = KZProgressBar::create();
        parent->addChild(bar);
        return bar;
    }
    // Ticks until the step's clock has passed the moment.
    void tickPast(float seconds) {
        while (current() && !(current()->elapsed() > seconds)) tick();
    }
};

// The look starts at 1 in each case. Level 3 is the one that changes it, to characterState2 and a
// visual state of 2; levels 2 and 4 keep 1.
struct LevelCase {
    const char* stage;
    int level;
    const char* characterState;  // with the tutorial's look at 1
    int visualStateAfterClose;
};

TEST_F(LevelUpStepsTest, ALevelUpBurstsClapsShowsItsDialogAndEndsWhenTheDialogCloses) {
    const LevelCase cases[] = {
        {"levelUp", 2, "LevelUp.characterState1", 1},
        {"LevelUp2Close", 2, "LevelUp.characterState1", 1},
        {"LevelUp3Close", 3, "LevelUp.characterState2", 2},
        {"LevelUp4Close", 4, "LevelUp.characterState1", 1},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.stage);
        // The dialog needs a levelUpDialogClose timeline for the step to close it after 6 s. The
        // next test shows it staying open without one.
        writeLayout("ccb/CCBs/UI/dialogs/levelUp/levelUp.ccbi",
                    R"({"name": "$name", "type": "string", "value": "levelUp"})", "",
                    R"({"name": "levelUpDialogClose", "duration": 0.5})");
        start({c.stage, "chooseName"});
        // The list also holds names that must not be posted, such as newLevelReached and
        // logAnalyticsEvent. The recorder has to listen for them, or the exact comparisons of
        // names() below could not show that they stayed away.
        NotificationRecorder posts{"LevelUp.characterState1",
                                   "LevelUp.characterState2",
                                   "LevelUp.characterLevel" + std::to_string(c.level),
                                   "LevelUp",
                                   "LevelUp.info",
                                   "newLevelReached",
                                   "LevelUp.dialog",
                                   "logAnalyticsEvent",
                                   "levelUp.items"};
        // WillRepeatedly on its own sets no minimum number of calls, so these expectations supply
        // answers and do not demand that the model is asked.
        EXPECT_CALL(model, getUnlockedTools(c.level))
            .WillRepeatedly(testing::Return(std::list<std::string>{"Mobile"}));
        EXPECT_CALL(model, getAgeString()).WillRepeatedly(testing::Return("7 Months old"));
        KZProgressBar* bar = addBar(tutorial->_levelProgressParent);
        tutorial->_visualState = 1;
        // The stage begins again, now with a bar to fill.
        current()->onEnter();
        // The stage has been entered twice by now; clearing the list makes the counts below start
        // from zero.
        tutorial->timelines.clear();
        // Entering fills the bar to 100, and the first tick takes it back to 0 together with the
        // burst and the new level number.
        EXPECT_FLOAT_EQ(bar->getPercentage(), 100);

        tick();
        EXPECT_EQ(tutorial->timelineCount("levelUpExplode"), 1u);
        EXPECT_EQ(tutorial->_levelLabel->getString(), std::to_string(c.level));
        EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
        // Once the clock is past 2 s the claps have been asked for, but the notifications follow
        // one tick later, so the checks sit on either side of that tick.
        tickPast(2);
        EXPECT_EQ(tutorial->timelineCount("reactionVeryExcitedClaps"), 1u);
        EXPECT_EQ(posts.count("LevelUp"), 0u) << "no dialog before 2 s";
        tick();
        EXPECT_EQ(posts.names(), (std::vector<std::string>{c.characterState,
                                                           "LevelUp.characterLevel" + std::to_string(c.level),
                                                           "LevelUp", "LevelUp.info"}));
        // Posts 2 and 3 are LevelUp and LevelUp.info, by the order just checked. The first carries
        // the level as an Integer object, the second as text.
        auto* announced =
            dynamic_cast<engine::Integer*>(posts.posts()[2].dictionary->objectForKey("GameCharacterLevel"));
        ASSERT_NE(announced, nullptr);
        EXPECT_EQ(announced->getValue(), c.level);
        EXPECT_EQ(posts.posts()[3].value("level"), std::to_string(c.level));
        EXPECT_EQ(posts.posts()[3].value("ageDescription"), "");
        EXPECT_EQ(posts.posts()[3].value("gemsReward"), "");
        // The level-up helper adds the level's items to the dialog, and nothing else: it
        // neither reports the level nor replaces the tutorial's look, level and age.
        posts.clear();
        steps(8);
        EXPECT_EQ(posts.names(), std::vector<std::string>{"levelUp.items"});
        KZS::UserDataService::instance()->reload();
        // For level 2 the key is Level2SentToDDNA. It reads "yes" although no logAnalyticsEvent
        // was recorded.
        EXPECT_STREQ(KZS::UserDataService::instance()->get("Level" + std::to_string(c.level) + "SentToDDNA"),
                     "yes");

        tickPast(6);
        EXPECT_EQ(tutorial->timelineCount("levelUpDialogClose"), 0u);
        tick();
        EXPECT_EQ(tutorial->timelineCount("levelUpDialogClose"), 1u) << "the dialog closes itself after 6 s";
        EXPECT_EQ(stageIndex(), 0);
        // Asking for the close timeline leaves the stage where it is; this notification is what
        // moves it on. It is posted twice to show that a second one has no effect.
        KZS::NotificationCenter::sharedNotificationCenter()->post("levelUpDialogClose.start", {}, nullptr);
        KZS::NotificationCenter::sharedNotificationCenter()->post("levelUpDialogClose.start", {}, nullptr);
        EXPECT_EQ(stageIndex(), 1) << "the close moves on once";
        EXPECT_EQ(tutorial->_visualState, c.visualStateAfterClose);
        TearDown();
        SetUp();
    }
}

TEST_F(LevelUpStepsTest, WithoutItsCloseTimelineTheDialogWaitsForThePlayer) {
    start({"levelUp", "chooseName"});
    // 8 s lie beyond the 6 s after which the dialog otherwise closes itself, so a count of 0 means
    // that the close was left out, not that it is still to come.
    tickPast(8);
    EXPECT_EQ(tutorial->timelineCount("levelUpDialogClose"), 0u);
    EXPECT_EQ(stageIndex(), 0);
}

TEST_F(LevelUpStepsTest, TheEnergyIntroAndTheLampStepEachEndOnTheirFirstTick) {
    // energyWellcom is at index 1 and bedLampOpen at index 2, so one tick for each leads to index
    // 3.
    start({"chooseName", "energyWellcom", "bedLampOpen", "chooseName"});
    tutorial->_teddyPressable = nullptr;  // a bedroom without it
    tutorial->moveToNextStage();
    tick();
    EXPECT_EQ(stageIndex(), 2);
    // The nodes are checked before the lamp step has had a tick, so they must be hidden by the
    // time it begins. The casts give the different outlet types one common type, which the braced
    // list needs.
    for (engine::Node* node :
         {static_cast<engine::Node*>(tutorial->_pacifierNode),
          static_cast<engine::Node*>(tutorial->_sheetsBtn), static_cast<engine::Node*>(tutorial->_teddyBtn),
          static_cast<engine::Node*>(tutorial->_sheetsPressable)}) {
        EXPECT_FALSE(node->isVisible());
    }
    tick();
    EXPECT_EQ(stageIndex(), 3);
}

class BedLampTest : public LevelUpStepsTest {
protected:
    // The cast is not checked at run time. Call this only while a lamp stage is current: once the
    // stage has moved on, current() is a different step.
    TutorialStateBedLampClose* lamp() { return static_cast<TutorialStateBedLampClose*>(current()); }
};

TEST_F(BedLampTest, TheInstructionPageShowsOnceWithItsTextUnlessSimple) {
    const std::pair<const char*, bool> cases[] = {
        {"bedLampClose", true}, {"BedRoomLampOn", true}, {"BedRoomLampOnSimple", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        start({c.first, "chooseName"});
        // 40 ticks are 4 s with the mobile off, enough to show that the page does not come again
        // on later ticks.
        tick(40);
        EXPECT_EQ(tutorial->timelineCount("Page15"), 1u);
        EXPECT_EQ(tutorial->timelineCount("Text10"), c.second ? 1u : 0u);
        EXPECT_EQ(stageIndex(), 0) << "the mobile never ran: the stage stays";
        tutorial->_mobileOn = true;
        tick();
        EXPECT_EQ(tutorial->timelineCount("Text10Out"), 1u) << "the page goes out either way";
        TearDown();
        SetUp();
    }
}

TEST_F(BedLampTest, TheMobileFillsTheEnergyBarAndSwitchingItOffEndsTheStage) {
    NotificationRecorder posts{"tutorialEnergyBarFull", "energyFullTutorial"};
    start({"bedLampClose", "chooseName"});
    KZProgressBar* bar = addBar(tutorial->_energyProgressParent);
    tick();
    tutorial->_mobileOn = true;
    tick();
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    for (const char* name : {"PageOutRight", "Text10Out", "showMobileBlocker"}) {
        EXPECT_EQ(tutorial->timelineCount(name), 1u) << name;
    }
    // The wait for the full bar counts from the moment the page went out, not from the start of
    // the stage, so that moment is taken from the step. No hint comes until 3 s after it, and then
    // the next five ticks bring one each.
    const float pageOutAt = lamp()->pageOutAt();
    tickPast(pageOutAt + 3);
    EXPECT_EQ(posts.count("tutorialEnergyBarFull"), 0u);
    tick(5);
    EXPECT_EQ(posts.count("tutorialEnergyBarFull"), 5u) << "the hint repeats while the mobile runs";
    EXPECT_EQ(tutorial->timelineCount("energyFull"), 1u);
    EXPECT_EQ(posts.count("energyFullTutorial"), 1u);
    // The hint repeats but the energyFull timeline must not, and kEnergyFullDone marks that it has
    // already been run.
    EXPECT_EQ(lamp()->energyFullAt(), TutorialStateBedLampClose::kEnergyFullDone);

    tutorial->_mobileOn = false;
    tick();
    EXPECT_EQ(stageIndex(), 1);
    EXPECT_TRUE(tutorial->_ignoreSleepNotifications) << "the lamp and mobile are left alone after the lesson";
}

// The layout may answer the first energy hint by stopping the mobile: the stage ends in
// that same tick.
TEST_F(BedLampTest, AMobileStoppedByTheEnergyHintEndsTheStageInTheSameTick) {
    start({"bedLampClose", "chooseName"});
    addBar(tutorial->_energyProgressParent);
    // An empty object is enough here, since its address is what identifies the observer when it is
    // added and removed.
    struct MobileSwitch {
    } stopper;
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        "energyFullReached", &stopper, [](const std::string&, const KZS::NotificationData&) {
            engine::Dictionary* payload = engine::Dictionary::create();
            payload->setString("NotifMobileOff", "notificationId");
            KZS::NotificationData data;
            data.dictionary = payload;
            // This post goes out from inside the tutorial's tick and turns _mobileOn off before
            // that tick is over. The step has to look at the flag after giving the hint, or the
            // stage would end one tick later.
            KZS::NotificationCenter::sharedNotificationCenter()->post("NotifMobileOff", data, nullptr);
        });
    tutorial->_mobileOn = true;
    // The limit of 60 ticks, or 6 s, makes a hint that does not come fail the assertion below
    // instead of looping forever.
    for (int i = 0; i < 60 && !tutorial->_energyFullReached; ++i) tick();
    // The observer is removed before the assertion, because a failed ASSERT_TRUE returns at once
    // and would leave the address of a dead local registered.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(&stopper);
    ASSERT_TRUE(tutorial->_energyFullReached);
    EXPECT_FALSE(tutorial->_mobileOn);
    EXPECT_EQ(stageIndex(), 1) << "the tick that switched the mobile off ends the stage";
}

TEST_F(BedLampTest, TheMobileOffBeforeTheBarIsFullEndsTheStageWithoutTheFullTimeline) {
    NotificationRecorder posts{"energyFullTutorial"};
    start({"bedLampClose", "chooseName"});
    addBar(tutorial->_energyProgressParent);
    // A true left over from an earlier lesson is imitated, then the stage is entered again:
    // onEnter() has to clear it.
    tutorial->_ignoreSleepNotifications = true;
    current()->onEnter();
    EXPECT_FALSE(tutorial->_ignoreSleepNotifications);
    tutorial->_mobileOn = true;
    // Five ticks are 0.5 s, well short of the 3 s wait for the full bar. The 40 ticks after the
    // stage has ended show that no energyFull was left pending.
    tick(5);
    tutorial->_mobileOn = false;
    tick();
    EXPECT_EQ(stageIndex(), 1);
    tick(40);
    EXPECT_EQ(tutorial->timelineCount("energyFull"), 0u);
    EXPECT_EQ(posts.count("energyFullTutorial"), 0u);
}

TEST_F(BedLampTest, WithoutAnEnergyBarTheFullTimelineNeverRuns) {
    start({"bedLampClose", "chooseName"});
    tutorial->_mobileOn = true;
    // 6 s are twice the wait that brings energyFull when there is a bar. With none, energyFullAt()
    // stays at 0.
    tick(60);
    EXPECT_EQ(tutorial->timelineCount("energyFull"), 0u);
    EXPECT_EQ(lamp()->energyFullAt(), 0);
}

}  // namespace
