/*
 * Pins down what the pet scene sets up when it is created: the order of its menu handlers, outlets
 * and observers, and the writes it makes to the model and the saved data. The tables below are the
 * reference, compared with the lists the test edition records and then used to call each entry by
 * name. The remaining tests prepare level, tutorial status, first-play score and saved marks
 * before creating the scene, because creation itself reads and changes them. Saved data lives in
 * singletons, so a test that depends on a key writes or removes it first.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/services/AppLauncher.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using ::testing::_;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// Menu handlers in binding order. The init test compares the whole sequence, so a new handler must
// go in at the position where the scene binds it. The extra "animationTestLayerLoaded" is appended
// in that test and is not part of the calls by name.
const std::vector<std::string> kMenuHandlers = {
    "dropDownPressed",
    "mutePressed",
    "levelUpPressed",
    "levelDownPressed",
    "homePressed",
    "giftPressed",
    "startMiniGamePressed",
    "awardItemPressed",
    "awardRewardPressed",
    "showRewardedAdPressed",
    "playOnPressed",
    "gameCenterPressed",
    "needBarPressed",
    "moveToLocationPressed",
    "moveToPlaygroundPressed",
    "babyWantsPressed",
    "tutorialPressed",
    "characterBodyPressed",
    "generateGemsPressed",
    "helpPressed",
    "profilePressed",
    "dailyMissionsLayerLoaded",
    "announcementsLayerLoaded",
    "dailyMissionsLayerUnloaded",
    "specialOfferDialogLayerUnloaded",
    "showAnnouncementsPressed",
    "rateUsShowSendMailPressed",
    "rateUs5StarsPressed",
    "rateUsSendMailPressed",
    "dontShowRateUsAgainPressed",
    "showRateUsAgainPressed",
    "dailyTasksButtonPressed",
    "missionStackButtonPressed",
    "collectDailyTasksRewardPressed",
    "SkipSleepPressed",
    "adDebugLayerLoaded",
    "RVDebugMenuLayerLoaded",
    "freeCoinsPressed",
    "cloudSyncPressed",
    "showOptionsPressed",
    "currencyHeaderPressed",
    "gemsHeaderPressed",
    "headerLayerLoaded",
    "headerLayerUnloaded",
    "dailyBonusLayerUnloaded",
    "miniGamesFinishDialogLayerUnloaded",
    "retryLastMiniGamePressed",
    "headerForMiniGameLayerUnloaded",
    "awardsLayerUnloaded",
    "profileLayerUnloaded",
    "homeLayerUnloaded",
    "plotPressed",
    "plotSkipped",
    "coinCollectorPressed",
    "skipMissionPressed",
    "rewardMissionPressed",
    "gotoScenePressed",
    "toggleAnimationHolder",
    "promotionLayerUnloaded",
    "ReduceSleepPressed",
    "specialOfferPressed",
    "closeSpecialOfferDialogPressed",
};

// Outlet names in binding order. The list is used twice: its order is compared with the scene's,
// and every name must yield a node from the test layout, so a new outlet needs an entry both here
// and in that layout.
const std::vector<std::string> kOutlets = {
    "_background",
    "_foreground",
    "_header",
    "_dialogs",
    "_character",
    "_pet",
    "_sidePanel",
    "_miniGame",
    "_sleepMiniGame",
    "_headerForMiniGame",
    "_loadingScreen",
    "_touchBlocker",
    "_highScoreLabel",
    "_coinsLabel",
    "_tools",
    "_muteButton",
    "_muteButtonGP",
    "_currencyLabel",
    "_gemsLabel",
    "_currencyInfluence",
    "_gemsInfluence",
    "_currencyParent",
    "_levelLabel",
    "_levelProgress",
    "_playOnProgress",
    "_xpInfluence",
    "_giftNode",
    "_giftHand",
    "_babyWants",
    "_rewardedAdsButton",
    "_camera",
    "_roomBlocker",
    "_skipSleepTimer",
    "_gotoMarket1",
    "_gotoMarket2",
    "_gotoMarket3",
    "_gotoMarketBag",
    "_influenceDepartureNode",
    "_influenceLendingNode",
    "_helpInfluence",
    "_debugManager",
    "_boostDialog",
    "_plotProgress",
    "_animationHolderToggle",
};

// Every observed notification and the handler it reaches, in registration order.
const std::vector<std::pair<std::string, std::string>> kObservers = {
    {"CurrencyChanged", "onCurrencyChanged"},
    {"NotifLampOn", "handleSleepingMode"},
    {"NotifLampOff", "handleSleepingMode"},
    {"NotifMobileOn", "handleSleepingMode"},
    {"NotifMobileOff", "handleSleepingMode"},
    {"lightsOn", "handleSleepingMode"},
    {"lightsOff", "handleSleepingMode"},
    {"alarmClock.pressed", "handleSleepingMode"},
    {"handleGiftPrize", "handleGiftPrize"},
    {"loadMiniGameDialog", "loadMiniGameDialog"},
    {"onMiniGameOver", "onMiniGameOver"},
    {"popupLoaded", "popupLoaded"},
    {"popupUnloaded", "popupUnloaded"},
    {"miniGame.start", "onMiniGameStart"},
    {"closeMiniGameOverDialog.pressed", "onClosingGameOverPopup"},
    {"homeMiniGameOverDialog.pressed", "onClosingGameOverPopup"},
    {"homeMiniGamePause.pressed", "onClosingGameOverPopup"},
    {"resumeLastMiniGame.pressed", "onResumeLastMiniGame"},
    {"closeResumeLastMiniGame.pressed", "onResumeLastMiniGame"},
    {"playgroundTutorialCompleted", "onPlaygroundTutorialCompleted"},
    {"extendedTutorialCompleted", "onExtendedTutorialCompleted"},
    {"playgroundToolsLoaded", "onPlaygroundToolsLoaded"},
    {"InfluenceSprite.touchBegan", "onHideInfluenceTooltip"},
    {"homeButtonSqueeze.end", "onClosingGameOverPopup_Step2"},
    {"ApplyInfluence", "onApplyInfluence"},
    {"location.changeEnded", "onLocationChangeEnded"},
    {"MilestoneAchieved", "onMilestoneAchieved"},
    {"AwardAchieved", "onAwardAchieved"},
    {"localNotification", "onLocalNotification"},
    {"CreateInfluence", "onCreateInfluence"},
    {"AutoInfluence", "onAutoInfluence"},
    {"RequestUpdateOverlay", "onUpdateOverlayRequest"},
    {"updateAllOverlays", "updateOverlays"},
    {"characterBody.rubbed", "onCharacterBodyRubbed"},
    {"dogBody.rubbed", "onCharacterBodyRubbed"},
    {"dogBody.pressed", "onCharacterBodyRubbed"},
    {"characterName.editingDidEnd", "onCharacterNameEditingDidEnd"},
    {"pauseBackgroundMusic", "onPauseBackgroundMusic"},
    {"resumeBackgroundMusic", "onResumeBackgroundMusic"},
    {"activateTouchBlocker", "onActivateTouchBlocker"},
    {"deactivateTouchBlocker", "onDeactivateTouchBlocker"},
    {"applicationWillEnterForeground", "onEnterForeground"},
    {"backButtonReaction", "onBackPressed"},
    {"generateCoins", "onGenerateCoins"},
    {"playgroundTutorialShowTools.pressed", "playgroundTutorialShowToolsPressed"},
    {"playgroundTutorialFinal.pressed", "playgroundTutorialFinalPressed"},
    {"ActivateSpot", "onActivateSpot"},
    {"showAllSpots", "onShowAllSpots"},
    {"HandBackButton.pressed", "fakeAndroidBackButton"},
    {"miniGame.created", "onMiniGameCreated"},
    {"beforeProfileDialogClose", "onCloseProfileDialogPressed"},
    {"becomeVisible", "onDressUpItemBecomeVisible"},
    {"dressupTint", "onDressUpTint"},
    {"showRateUs", "onShowRateUs"},
    {"needBarFull.Hygiene", "onHygieneFull"},
    {"LevelUp.dialog", "onLevelUpDialogLaunched"},
    {"profileDialogClose.start", "cleanupAllEditBoxesInView"},
    {"MarketButton2.pressed", "onEnterMarket"},
    {"kitchenToolSliderEmptyPlaceHolderPressed", "onEnterMarket"},
    {"kitchenToolSlider.Empty2", "onToolSliderNotification"},
    {"kitchenToolSlider.Empty3", "onToolSliderNotification"},
    {"kitchenToolSlider.Empty4", "onToolSliderNotification"},
    {"kitchenToolSlider.Full2", "onToolSliderNotification"},
    {"kitchenToolSlider.Full3", "onToolSliderNotification"},
    {"kitchenToolSlider.Full4", "onToolSliderNotification"},
    {"gardenToolSlider.Empty2", "onToolSliderNotification"},
    {"gardenToolSlider.Empty3", "onToolSliderNotification"},
    {"gardenToolSlider.Empty4", "onToolSliderNotification"},
    {"gardenToolSlider.Full2", "onToolSliderNotification"},
    {"gardenToolSlider.Full3", "onToolSliderNotification"},
    {"gardenToolSlider.Full4", "onToolSliderNotification"},
    {"CoinsInfluenceArived", "onCoinsInfluenceArived"},
    {"garden.exit", "gardenSceneExit"},
    {"manualCoinCollect", "manualCollector"},
    {"missionStackShow", "missionStackShow"},
    {"dailyTasksDialogShow", "dailyTasksDialogShow"},
    {"reduceSleepTime", "onReduceSleepTime"},
    {"minigameInlineStart", "onMinigameInlineStart"},
    {"minigameInlineStop", "onMinigameInlineStop"},
    {"minigameInlinePause", "onMinigameInlinePause"},
    {"minigameInlineResume", "onMinigameInlineResume"},
    {"MoodRVRefused", "onMoodRVRefused"},
    {"updateBedroomProgressTimer", "onUpdateBedroomProgressTimer"},
    {"debugRVResume", "debugRVResume"},
    {"debugRVPause", "debugRVPause"},
    {"closeAdDebugDialog.end", "debugRVResume"},
    {"closeCloudDialogManual", "onCloudDialogClosed"},
    {"restroomFromBabyWant", "onRestroomFromBabyWant"},
    {"restroomPhase.1.started", "onRestroomPhase1Started"},
    {"restroomPhase.1.completed", "onRestroomPhase1Completed"},
    {"restroomPhase.2.started", "onRestroomPhase2Started"},
    {"restroomPhase.2.completed", "onRestroomPhase2Completed"},
    {"restroomPhase.all.completed", "onRestroomFinished"},
    {"sink.exit", "onRestroomFinishedManual"},
    {"restroomHelpManual", "onRestroomHelpManual"},
    {"sitOnToilet", "cancelRestroomToiletHelpAnimation"},
    {"endToiletPaperTooltip", "cancelRestroomHelpAnimation"},
    {"endSoapTooltip", "cancelSinkSmallHelpAnimation"},
    {"rewardedAdShowExplicit", "onRewardedAdTouchBlocker"},
    {"invokeRandomNotification", "onInvokeRandom"},
    {"rateUsClose", "onRatePressedClose"},
    {"rateUsLater", "onRatePressedLater"},
    {"UnloadBabyWants", "unloadWantsLayer"},
    {"babyWantsAnimationEnable", "enableBabyWants"},
    {"babyWantsAnimationDisable", "disableBabyWants"},
    {"buySpecialOfferDialogPressed", "buySpecialOfferDialogPressed"},
    {"moveToLocationNotification", "moveToLocationNotification"},
    {"danceMoveDone", "launchBabyWantsOnNeedFull"},
};

class NuzzlepodViewControllerTest : public PetSceneTest {
protected:
    // Level 2 is the default because a level 1 scene overwrites the playground tutorial status on
    // creation, which would undo what a test stored.
    void SetUp() override {
        PetSceneTest::SetUp();
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(2));
    }

    // Must be called before the scene is created to have an effect on its observers, since the
    // status is read during creation.
    void playgroundStatus(const std::string& value) {
        KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", value, true);
    }
    // Reads the status back from the store, which shows what creating the scene did to it.
    static std::string playgroundStatus() {
        return KZS::UserDataCloudAdapter::instance()->get("PlaygroundTutorialStatus");
    }
};

TEST_F(NuzzlepodViewControllerTest, InitBindsTheTablesInOrderAndEveryNameReachesItsHandler) {
    // With "started" at level 2 the tutorial observer is registered, so the scene matches the full
    // table of 108 observers. A status of "passed" would leave "InfluenceSprite.touchBegan" out
    // and the comparison would fail.
    playgroundStatus("started");
    TestEdition* scene = createScene();
    std::vector<std::string> handlers = kMenuHandlers;
    handlers.push_back("animationTestLayerLoaded");
    EXPECT_EQ(scene->boundMenuHandlers(), handlers);
    EXPECT_EQ(scene->boundOutlets(), kOutlets);
    std::vector<std::string> names;
    for (const auto& observer : kObservers) names.push_back(observer.first);
    // Compares names and order together; a missing, additional or swapped registration fails here,
    // before any handler is tried.
    EXPECT_EQ(scene->observedNotifications(), names);

    // Switched on before the first post, so the loops below check which handler a name reaches and
    // not what that handler goes on to do.
    scene->recordOnly = true;
    for (const auto& observer : kObservers) {
        // Cleared in every pass so that the comparison sees the handlers of this one name.
        scene->reachedHandlers.clear();
        KZS::NotificationCenter::sharedNotificationCenter()->post(observer.first, nullptr);
        // Comparing with a list of one also catches a name that is bound twice or whose handler
        // calls another recorded one. Several names may share a handler: the lamp, mobile, lights
        // and alarm names all lead to "handleSleepingMode".
        EXPECT_EQ(scene->reachedHandlers, std::vector<std::string>{observer.second}) << observer.first;
    }
    for (const std::string& name : kMenuHandlers) {
        scene->reachedHandlers.clear();
        // The scene's own view stands in as the sender. The return value tells that the name was
        // found, and the list below tells that the right handler ran.
        EXPECT_TRUE(scene->callMenuHandlerNamed(name, scene->getView())) << name;
        EXPECT_EQ(scene->reachedHandlers, std::vector<std::string>{name});
    }
}

TEST_F(NuzzlepodViewControllerTest, TheTestLayoutFillsEveryOutletOfItsType) {
    TestEdition* scene = createScene();
    for (const std::string& name : kOutlets) EXPECT_NE(scene->getOutlet(name), nullptr) << name;
    // An unknown name gives null, so the non-null checks above do prove that the outlets were
    // filled.
    EXPECT_EQ(scene->getOutlet("_unknown"), nullptr);
    EXPECT_EQ(scene->getNonInterruptableAnimations(), (std::vector<std::string>{"danceMove", "celebrate"}));
}

// Creation has two steps whose order matters: a level 1 scene writes "notstarted", and then the
// status decides whether the tutorial observer is registered. If the status were read first, a
// stored "passed" at level 1 would leave the observer out.
TEST_F(NuzzlepodViewControllerTest, TheTutorialObserverFollowsTheStatusAFreshLevelOneSceneWritesFirst) {
    struct Case {
        int level;
        const char* stored;
        // The status expected in the store once the scene exists.
        const char* after;
        bool observed;
    };
    // At level 1 even "passed" is replaced by "notstarted" and the observer is present. At level 2
    // the stored value stays as it was: "passed" needs no observer, "minigameplayed" still does.
    const Case cases[] = {
        {1, "", "notstarted", true},  // a fresh install: the status is written before it is read
        {1, "passed", "notstarted", true}, {2, "", "", false},
        {2, "passed", "passed", false},    {2, "minigameplayed", "minigameplayed", true},
    };
    for (const Case& c : cases) {
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(c.level));
        // Stored anew in each pass, because the previous scene may have rewritten it.
        playgroundStatus(c.stored);
        TestEdition* scene = createScene();
        EXPECT_EQ(playgroundStatus(), c.after) << c.level << " " << c.stored;
        const auto& names = scene->observedNotifications();
        const bool observed =
            std::find(names.begin(), names.end(), "InfluenceSprite.touchBegan") != names.end();
        EXPECT_EQ(observed, c.observed) << c.level << " " << c.stored;
        // The tutorial observer is the single difference between the two cases: the full table has
        // 108 entries, and 107 remain without it.
        EXPECT_EQ(names.size(), c.observed ? 108u : 107u);
    }
}

// On a first play the scene resets the model, clears the first-play score and reports the levels
// from 2 up to the current one that carry no sent mark. On a later start it does none of this.
TEST_F(NuzzlepodViewControllerTest, ResetModelResetsOnlyAFirstPlayAndReportsItsLevelsNotYetSent) {
    struct Case {
        bool firstPlay;
        int level;
        // Levels already marked as sent before the scene is created.
        std::vector<int> sent;
        // Levels expected in the "LevelUp" posts, in ascending order and as text, the way the
        // payload carries them.
        std::vector<std::string> levelUps;
    };
    // Level 1 has nothing to report, since reports begin at 2. Level 4 with 3 already sent leaves
    // 2 and 4, and level 3 with 2 and 3 sent leaves none.
    const Case cases[] = {
        {false, 4, {}, {}},         {true, 1, {}, {}},     {true, 4, {}, {"2", "3", "4"}},
        {true, 4, {3}, {"2", "4"}}, {true, 3, {2, 3}, {}},
    };
    for (const Case& c : cases) {
        // Marks from an earlier pass would suppress reports, and an old "announcementSeen" would
        // be kept instead of written anew, so these keys are removed before the row's own marks go
        // in.
        for (const char* key :
             {"announcementSeen", "Level2SentToDDNA", "Level3SentToDDNA", "Level4SentToDDNA"}) {
            KZS::UserDataService::instance()->remove(key);
        }
        KZS::UserDataCloudAdapter::instance()->hardReset();  // no cloud copy yet
        for (int level : c.sent)
            KZS::UserDataService::instance()->put("Level" + std::to_string(level) + "SentToDDNA", "yes");
        ::testing::Mock::VerifyAndClearExpectations(&model);
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(c.level));
        ON_CALL(model, getScoreValue("FirstPlay")).WillByDefault(Return(c.firstPlay ? 1 : 0));
        // Set before the scene exists, because the reset happens while it is being created. Zero
        // calls are demanded explicitly on a later start, where a reset would wipe the player's
        // progress.
        EXPECT_CALL(model, resetAll(false)).Times(c.firstPlay ? 1 : 0);
        EXPECT_CALL(model, setScoreValue("FirstPlay", 0)).Times(c.firstPlay ? 1 : 0);
        // Has to be listening before creation too, or the level reports would be missed.
        Recorder recorder{"LevelUp"};
        TestEdition* scene = createScene();
        std::vector<std::string> levels;
        for (const auto& post : recorder.posts()) {
            levels.push_back(post.value("GameCharacterLevel"));
            // Each report is flagged as meant for analytics alone, which sets it apart from a
            // level-up that has just happened.
            EXPECT_EQ(post.value("LogOnlyAnalytics"), "true");
        }
        EXPECT_EQ(levels, c.levelUps) << c.firstPlay << " " << c.level;
        EXPECT_EQ(scene->isFreshStart(), c.firstPlay);
        EXPECT_EQ(scene->dressupResets, c.firstPlay ? 1 : 0);
        // The mark has a fixed prefix, followed by the app version on a first play and by nothing
        // on a later start. The expected text is built from the running version so that it holds
        // after a version change.
        const std::string mark = c.firstPlay ? "fip-" + KZS::AppLauncher::getAppVersion() : "fip-";
        EXPECT_EQ(std::string(KZS::UserDataService::instance()->get("announcementSeen")), mark);
    }
}

// An existing mark wins even when the model reports a first play: the stored text must come back
// unchanged and not be replaced by one with the current version.
TEST_F(NuzzlepodViewControllerTest, TheFirstTimeUserMarkIsWrittenOnce) {
    KZS::UserDataService::instance()->put("announcementSeen", "fip-1.0");
    ON_CALL(model, getScoreValue("FirstPlay")).WillByDefault(Return(1));
    createScene();
    EXPECT_EQ(std::string(KZS::UserDataService::instance()->get("announcementSeen")), "fip-1.0");
}

// The room's delay acts as a switch here: 0 means that no help runs. With 30 there are still two
// runs in ten seconds, so the value does not set the timer's period.
TEST_F(NuzzlepodViewControllerTest, AutoHelpRunsEveryFiveSecondsOnlyWhereTheRoomHasADelay) {
    for (int delay : {0, 30}) {
        ON_CALL(model, getAutoHelpPeriodicDelay("kitchen")).WillByDefault(Return(delay));
        TestEdition* scene = showScene();
        // Just past the second five-second tick, at 10 s; the extra 0.05 s keeps that tick inside
        // the wait.
        wait(10.05);
        EXPECT_EQ(scene->autoHelps, delay ? 2 : 0) << delay;
    }
}

TEST_F(NuzzlepodViewControllerTest, TheSceneTellsTheModelItIsAwakeAndAnswersWithIt) {
    // Stated without a count, the expectation means exactly one call, and it must stand before the
    // scene is created because the call is made during creation.
    EXPECT_CALL(model, setSleepingMode(false));
    TestEdition* scene = createScene();
    // Both values of the flag must give the very model the fixture holds, which the comparison of
    // addresses checks.
    EXPECT_EQ(scene->getGameCharacter(true), &model);
    EXPECT_EQ(scene->getGameCharacter(false), &model);
    // A new scene starts in the kitchen, which is why the auto-help test sets its delay for that
    // room.
    EXPECT_EQ(scene->getCurrentLocation(), "kitchen");
}

}  // namespace
