/*
 * Checks the base scene controller without a pet scene around it: how long it observes
 * notifications, how it limits pauses, reports dialogs and analytics, keeps the first-play and
 * tutorial flags, and finds nodes. Screen supplies the model, which may be null. Tests that depend
 * on the stage load a small layout with music, show it and let steps pass, so that playing or
 * silent music reveals whether a notification was received; others use a bare screen. The last
 * test goes through the interface meant for pet scenes and expects neutral answers.
 */
#include <string>
#include <vector>

#include "app/bridges/BackButtonHelper.h"
#include "app/bridges/CcbAudioEngine.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/services/QxAnalytics.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"
#include "nodes/KZNode.h"

namespace {

using scenetest::SceneTest;
using ::testing::Return;

// A screen of the tests' own: the base controller with a model to report.
class Screen : public NuzzlepodBaseViewController {
public:
    // The model is optional; without one the screen answers null to getGameCharacter, as the last
    // test expects.
    static Screen* create(GameCharacterInterface* model = nullptr) {
        Screen* screen = engine::createAutoreleased<Screen>();
        screen->m_model = model;
        return screen;
    }
    // The argument makes no difference here: the stored model is returned as it is, null included.
    GameCharacterInterface* getGameCharacter(bool) override { return m_model; }

private:
    GameCharacterInterface* m_model = nullptr;
};

class NuzzlepodBaseViewControllerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        writeAsset("sounds/scene.mp3", "music");
        writeLayout("ccb/screen.ccbi",
                    R"({"name": "$backgroundMusic", "type": "string", "value": "sounds/scene.mp3"},
                       {"name": "$backgroundMusicVolume", "type": "float", "value": 0.8})");
    }

    Screen* loadedScreen(GameCharacterInterface* model = nullptr) {
        Screen* screen = keep(Screen::create(model));
        // A non-fatal check, because the fatal ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(screen->initWithCcbNamed("ccb/screen.ccbi"));
        return screen;
    }

    // Posts the bare name without data, as the observers in these tests need nothing more.
    static void post(const std::string& name) {
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, nullptr);
    }
    static std::string playingMusic() {
        auto* audio = engine::AudioEngine::getInstance();
        return audio->isBackgroundMusicPlaying() ? audio->getBackgroundMusic() : std::string();
    }
    std::string sceneMusic() const { return assets() + "/sounds/scene.mp3"; }
};

TEST_F(NuzzlepodBaseViewControllerTest,
       ObservesFromConstructionAndLoadUntilItLeavesTheStageAndAgainOnReentry) {
    Screen* screen = loadedScreen();
    engine::Scene* scene = show(screen);
    // One step lets the enter transition end; the music does not start before that.
    steps(1);
    EXPECT_EQ(playingMusic(), sceneMusic()) << "the music starts when the enter transition ends";

    post("applicationDidEnterBackground");
    EXPECT_EQ(playingMusic(), "") << "going to the background pauses the music";

    scene->removeChild(screen->getView(), false);
    // Stopped by hand first, so that music heard after the post could only come from an observer
    // that was still registered.
    screen->stopBackgroundMusic();
    post("StartBackgroundMusic");
    EXPECT_EQ(playingMusic(), "") << "a screen off the stage no longer observes";

    // The same screen goes back on the stage without being loaded again, so the observers must
    // come from the entering itself.
    scene->addChild(screen->getView());
    post("StartBackgroundMusic");
    EXPECT_EQ(playingMusic(), sceneMusic()) << "entering the stage again observes again";
    post("applicationDidEnterBackground");
    EXPECT_EQ(playingMusic(), "") << "the background observer comes back too";
}

TEST_F(NuzzlepodBaseViewControllerTest, AScreenDestroyedWithoutLeavingTheStageLeavesNoObserver) {
    // Not passed to keep(), so nothing here holds on to the screen once the expression is done.
    EXPECT_TRUE(Screen::create()->initWithCcbNamed("ccb/screen.ccbi"));
    // Destroys the screen without it ever having been on the stage. An observer left behind would
    // make the posts below call into a destroyed object.
    engine::AutoreleasePool::instance().drain();
    post("StartBackgroundMusic");
    post("applicationDidEnterBackground");
    post("glowIn");
    EXPECT_EQ(playingMusic(), "");
}

// The timer is registered with the screen as its target, and leaving the stage has to remove it
// although nobody unschedules it by its key.
TEST_F(NuzzlepodBaseViewControllerTest, LeavingTheStageDropsEveryTimerOfTheScreen) {
    Screen* screen = loadedScreen();
    engine::Scene* scene = show(screen);
    int ticks = 0;
    // Every 0.1 seconds and not paused. The counter is captured by reference, which works because
    // it lives until the end of the test.
    engine::Director::getInstance()->getScheduler()->schedule([&ticks](float) { ++ticks; }, screen, 0.1f,
                                                              false, "tick");
    steps(2);
    scene->removeChild(screen->getView(), true);
    const int before = ticks;
    steps(3);
    // Guards the next check: a timer that never ran would also leave the count unchanged.
    EXPECT_GT(before, 0);
    EXPECT_EQ(ticks, before);
}

// Construction starts the first wait, so 300 ms is too early and 600 passes. A refusal does not
// restart the wait: 900 is refused, yet 1200 passes because it lies 600 ms after the last accepted
// call. At 1700 exactly 500 ms have gone by and the call is still refused; 1701 is accepted, so
// the gap must be longer than 500 ms.
TEST_F(NuzzlepodBaseViewControllerTest, PauseAndResumeAreAcceptedAtMostOncePerHalfSecond) {
    Screen* screen = Screen::create();
    struct Case {
        long millisecondsAfterConstruction;
        bool accepted;
    };
    const Case cases[] = {{300, false}, {600, true}, {900, false}, {1200, true}, {1700, false}, {1701, true}};
    long now = 0;
    for (const Case& c : cases) {
        // The clock is moved by a difference, while the table gives times since construction, so
        // the time already passed is subtracted.
        KZS::SystemTime::advance(boost::posix_time::milliseconds(c.millisecondsAfterConstruction - now));
        now = c.millisecondsAfterConstruction;
        EXPECT_EQ(screen->shouldPauseResume(), c.accepted) << "at " << now << " ms";
    }
}

// The property must be present and true; being present with the value false is treated like being
// absent.
TEST_F(NuzzlepodBaseViewControllerTest, OnlyTruePopupDialogLayersAnnounceThemselves) {
    Screen* screen = Screen::create();
    KZS::testing::NotificationRecorder recorder{"popupLoaded", "popupUnloaded"};
    struct Case {
        const char* name;
        bool hasProperty;
        bool value;
        bool announced;
    };
    for (const Case& c : {Case{"no property", false, false, false}, Case{"false", true, false, false},
                          Case{"true", true, true, true}}) {
        recorder.clear();
        KZSubLayer* layer = KZSubLayer::create();
        // Left unset in the first case, which is not the same situation as setting it to false.
        if (c.hasProperty) layer->setProperty("isPopupDialog", c.value);
        screen->layerLoaded(layer);
        screen->layerUnloaded(layer);
        if (!c.announced) {
            EXPECT_TRUE(recorder.posts().empty()) << c.name;
            continue;
        }
        // A fatal check, since the lines below index two posts and would read past the end if one
        // were missing.
        ASSERT_EQ(recorder.names(), (std::vector<std::string>{"popupLoaded", "popupUnloaded"})) << c.name;
        EXPECT_EQ(recorder.posts()[0].value("notificationId"), "popupLoaded");
        EXPECT_EQ(recorder.posts()[0].dictionary->objectForKey("dialogObject"), layer);
        // Only the loading passes the layer along; the unloading is posted without any data.
        EXPECT_EQ(recorder.posts()[1].dictionary, nullptr);
    }
}

TEST_F(NuzzlepodBaseViewControllerTest, DialogsOpeningAndClosingReachTheBackButtonsPopupCount) {
    Screen* screen = Screen::create();
    BackButtonHelper* backButton = BackButtonHelper::getInstance();
    // The helper is shared by the whole process, so the test measures the change and not the
    // absolute count.
    const int before = backButton->getPopUpsCount();
    screen->notifyDialogLoaded(true);
    // Opened twice to show that dialogs are counted: a plain open flag would not give a difference
    // of two.
    screen->notifyDialogLoaded(true);
    EXPECT_EQ(backButton->getPopUpsCount(), before + 2);
    screen->notifyDialogLoaded(false);
    screen->notifyDialogLoaded(false);
    EXPECT_EQ(backButton->getPopUpsCount(), before);
}

// The same kind of event is posted before the show, on the stage and after the exit, and only the
// middle one may end up in the records.
TEST_F(NuzzlepodBaseViewControllerTest, AnalyticsAreObservedFromTheEndOfTheEnterTransitionUntilExit) {
    Screen* screen = loadedScreen(&model);
    const auto logEvent = [](const char* name) {
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        data.dictionary->setObject(engine::String::create(name), "eventName");
        KZS::NotificationCenter::sharedNotificationCenter()->post("logAnalyticsEvent", data, nullptr);
    };
    const auto logged = [] {
        std::vector<std::string> names;
        for (const auto& record : KZS::qxAnalytics::QxAnalytics::records()) names.push_back(record.name);
        return names;
    };
    // The records are static, so entries from earlier tests are cleared first, and this test's own
    // entry is cleared at its end.
    KZS::qxAnalytics::QxAnalytics::clearRecords();
    logEvent("before");
    engine::Scene* scene = show(screen);
    // Ends the enter transition, from which point the screen observes analytics events.
    steps(1);
    logEvent("on stage");
    scene->removeChild(screen->getView(), true);
    logEvent("after exit");
    EXPECT_EQ(logged(), std::vector<std::string>{"on stage"});
    KZS::qxAnalytics::QxAnalytics::clearRecords();
}

TEST_F(NuzzlepodBaseViewControllerTest, MutingTheMusicMutesTheLayoutSounds) {
    Screen* screen = loadedScreen();
    screen->muteBackgroundMusic(true);
    EXPECT_TRUE(CcbAudioEngine::instance()->isMuted());
    // Besides checking the way back, this leaves the shared audio engine unmuted for later tests.
    screen->muteBackgroundMusic(false);
    EXPECT_FALSE(CcbAudioEngine::instance()->isMuted());
}

// In normal mode the model's score decides and the local text is ignored: score 1 gives true
// although the local value is "no". In debug mode it is the other way round: "no" gives false
// although the score is 1, while an empty or "yes" value gives true.
TEST_F(NuzzlepodBaseViewControllerTest, FirstPlayComesFromTheModelOrInDebugModeFromLocalUserData) {
    struct Case {
        bool debugMode;
        int modelScore;
        const char* localFirstPlay;
        bool firstPlay;
    };
    const Case cases[] = {
        {false, 1, "no", true}, {false, 0, "", false},  {true, 0, "", true},
        {true, 1, "no", false}, {true, 0, "yes", true},
    };
    for (const Case& c : cases) {
        // Debug mode is recognised by the presence of this file, so each case writes or removes it
        // before its screen is created.
        if (c.debugMode)
            writeAsset("QuenlorDebugMenu.xml", "<menu/>");
        else
            removeAsset("QuenlorDebugMenu.xml");
        KZS::UserDataService::instance()->put("FirstPlay", c.localFirstPlay);
        // Sets an answer without demanding a call, because in debug mode the result does not rest
        // on the model.
        ON_CALL(model, getScoreValue("FirstPlay")).WillByDefault(Return(c.modelScore));
        Screen* screen = Screen::create(&model);
        EXPECT_EQ(screen->isInDebugMode(), c.debugMode);
        EXPECT_EQ(screen->isFirstPlay(), c.firstPlay) << "debug " << c.debugMode << ", score " << c.modelScore
                                                      << ", local \"" << c.localFirstPlay << "\"";
    }
}

TEST_F(NuzzlepodBaseViewControllerTest, MarkingTheFirstPlayDoneWritesTheModelOrInDebugModeLocalUserData) {
    Screen* screen = Screen::create(&model);
    EXPECT_CALL(model, setScoreValue("FirstPlay", 0));
    screen->setIsFirstPlay();
    // In normal mode the local value stays empty; the mark goes to the model alone.
    EXPECT_STREQ(KZS::UserDataService::instance()->get("FirstPlay"), "");

    writeAsset("QuenlorDebugMenu.xml", "<menu/>");
    // The newest matching expectation takes precedence, so from here on a write to the model with
    // whatever arguments fails the test.
    EXPECT_CALL(model, setScoreValue).Times(0);
    screen->setIsFirstPlay();
    // Reads the user data anew, so the value must have been saved and not merely set in memory.
    reloadUserData();
    EXPECT_STREQ(KZS::UserDataService::instance()->get("FirstPlay"), "no") << "saved at once";
}

// Neither call needs a screen, as the functions are static. The two answers are opposites: the
// first play lasts for as long as the tutorial has not been marked as played.
TEST_F(NuzzlepodBaseViewControllerTest, TheTutorialPlayedFlagLivesInCloudUserData) {
    EXPECT_FALSE(NuzzlepodBaseViewController::isTutorialPlayed());
    EXPECT_TRUE(NuzzlepodBaseViewController::isFirstPlayCloud()) << "nothing on the cloud yet";
    NuzzlepodBaseViewController::setIsTutorialPlayed();
    reloadUserData();
    EXPECT_TRUE(NuzzlepodBaseViewController::isTutorialPlayed()) << "stored with synchronisation";
    EXPECT_FALSE(NuzzlepodBaseViewController::isFirstPlayCloud());
}

TEST_F(NuzzlepodBaseViewControllerTest, PausingEffectsHoldsTheViewsDescendantsButNotTheView) {
    Screen* screen = loadedScreen();
    show(screen);
    KZLayer* view = screen->getView();
    KZNode* child = KZNode::create();
    KZNode* grandChild = KZNode::create();
    view->addChild(child);
    child->addChild(grandChild);
    // The element type is spelled out because the list mixes a layer with nodes, from which no
    // common type could be deduced.
    for (engine::Node* node : std::vector<engine::Node*>{view, child, grandChild}) {
        node->runAction(engine::MoveBy::create(1.0f, engine::Vec2(100, 0)));
    }
    screen->pauseAllViewVisualEffects();
    steps(5);
    // Each action moves 100 units in one second, so five steps of 0.1 seconds bring the view to 50
    // while its descendants stay at 0.
    EXPECT_FLOAT_EQ(view->getPositionX(), 50);
    EXPECT_FLOAT_EQ(child->getPositionX(), 0);
    EXPECT_FLOAT_EQ(grandChild->getPositionX(), 0);

    screen->resumeAllViewVisualEffects();
    steps(5);
    // The held actions go on from where they stopped: after five more steps the descendants are at
    // 50 and have not caught up with the time they missed.
    EXPECT_FLOAT_EQ(child->getPositionX(), 50);
    EXPECT_FLOAT_EQ(grandChild->getPositionX(), 50);
}

// The id property's name is the given prefix plus "Id", so "tool" looks for "toolId". The second
// node has the same value under "missionId" and must not be found.
TEST_F(NuzzlepodBaseViewControllerTest, NodeHelpersFindByPrefixedIdAndComposeNames) {
    Screen* screen = loadedScreen();
    KZNode* tool = KZNode::create();
    tool->setProperty("toolId", engine::String::create("x"));
    KZNode* other = KZNode::create();
    other->setProperty("missionId", engine::String::create("x"));
    screen->getView()->addChild(tool);
    screen->getView()->addChild(other);
    EXPECT_EQ(screen->getItemNodesById("x", "tool"), std::vector<engine::Node*>{tool});

    KZS::testing::NotificationRecorder recorder{"showMarket.dialog", "score"};
    engine::Dictionary* payload = engine::Dictionary::create();
    // Prefix and suffix go around the given name: "show", "Market" and ".dialog" become
    // "showMarket.dialog".
    payload->setObject(engine::String::create("show"), "prefix");
    payload->setObject(engine::String::create(".dialog"), "suffix");
    screen->notifyWithPrefixAndSuffix("Market", payload);
    screen->updateLabel("score", "text", "12");
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"showMarket.dialog", "score"}));
    // The dictionary only serves to build the name and is not passed on to the observers.
    EXPECT_EQ(recorder.posts()[0].dictionary, nullptr);
    // A label update is a notification named after the label, with the new text under the given
    // key.
    EXPECT_EQ(recorder.posts()[1].value("text"), "12");
}

// Goes through the interface's operations on a screen that is no pet scene. Those with a result
// must give a neutral one, and those without must simply return, even when handed null or an id
// that does not exist.
TEST_F(NuzzlepodBaseViewControllerTest, ANonPetScreenGivesTheNeutralAnswerToEveryInterfaceOperation) {
    Screen* screen = loadedScreen();
    KZS::testing::NotificationRecorder recorder{"x"};
    // The calls go through the interface type, as helpers would make them, so they reach whatever
    // the base controller overrides.
    NuzzlepodViewControllerInterface& ui = *screen;
    KZNode* node = KZNode::create();

    EXPECT_FALSE(ui.isDialogLoaded("ccb/dialog.ccbi"));
    EXPECT_EQ(ui.loadDialogLayer("ccb/dialog.ccbi", "dialog"), nullptr);
    ui.setClosingDialog(nullptr);
    ui.increaseCurrency(10, "Coins");
    ui.goToPlayGround();
    ui.plimboGiftGivenBySpecialOffer("box", 1);
    // The screen was created without a model, so there is no score to read and the answer is 0.
    EXPECT_EQ(ui.getScoreValue("FirstPlay"), 0);
    ui.setScoreValue("FirstPlay", 0);
    ui.activateTouchBlocker();
    ui.deactivateTouchBlocker();
    EXPECT_EQ(ui.getView(), screen->getView());
    ui.onRewardedAdTouchBlocker();
    ui.moreAppsLoaded();
    ui.onNewDailyMissions();
    EXPECT_EQ(ui.getAnimationManagerFromKey("none"), nullptr);
    // Here the screen does have an answer: the interface has to return the same keys as the view
    // controller underneath.
    EXPECT_EQ(ui.getAnimationManagerKeys(), screen->KZViewController::getAnimationManagerKeys());
    EXPECT_FALSE(ui.isLevelUpDialogPostponed());
    ui.postNotification("x", nullptr);
    EXPECT_TRUE(recorder.posts().empty()) << "only a pet scene posts on behalf of helpers";
    EXPECT_EQ(ui.getIdleTime(), 0);
    EXPECT_FALSE(ui.isCurrencyAvailable());
    ui.updateCurrency("Coins");
    EXPECT_EQ(ui.getCurrentLocation(), "");
    ui.runAnimation("none", nullptr, false);
    ui.pauseAllViewVisualEffects();
    ui.pauseAllVisualEffectsIncludingChildren(node);
    ui.resumeAllViewVisualEffects();
    ui.resumeAllVisualEffectsIncludingChildren(node);
    EXPECT_EQ(ui.getLayerForAnimation("none"), nullptr);
    ui.stopRunningAnimation("none");
    EXPECT_FALSE(ui.isAnimationRunning("none"));
    ui.pauseCocos();
    ui.resumeCocos();
    ui.updateRewardedAdsLabel();
    ui.updateRewardedAdsButton(true);
    ui.showBabyWants("Hunger", true);
    EXPECT_EQ(ui.selectNeedForWants(), "");
    // For this question and for shouldCloseBabyWants the neutral answer is true, since it is the
    // one that keeps baby wants away.
    EXPECT_TRUE(ui.shouldPreventBabyWants(false)) << "no baby wants outside a pet scene";
    EXPECT_EQ(ui.getBabyWantsPeriod("Idle"), 0);
    EXPECT_TRUE(ui.shouldCloseBabyWants());
    EXPECT_FALSE(ui.getBabyWantsAnimationDisabled());
    ui.takePhoto();
    ui.takePhotoDidFinish();
    ui.launchLevelUpDialog(nullptr);
    // Even a rewarded result must pass without effect, because this screen has no tool, mission or
    // game to grant.
    ui.onToolRVResult(true);
    ui.onMissionRVResult(true);
    ui.onPlayOnResult(true);
    ui.grantRVPrize(10, true, false);
    ui.showMarketingPopup(1, 2);
    EXPECT_TRUE(ui.loadPlots().empty());
    ui.setAnimatedPlotState(node, "seed", "1", false);
    ui.autoAnimatePlot("plot1");
    EXPECT_FALSE(ui.isPlotDraggable(node));
    EXPECT_FALSE(ui.isDecayDraggable(node));
    EXPECT_EQ(ui.getToolsById("sponge"), nullptr);
    ui.setBoostDialog(node);
    ui.setBoostProgressBar(0.5f, true);
    EXPECT_FALSE(ui.checkIfBoostDialog());
    ui.createGiftCoins(5);
    ui.createTools({{"seed", 2}});
    EXPECT_FALSE(ui.isRewardedAdReady());
    ui.runGardenTutorialAnimation("step");
    EXPECT_FALSE(ui.isGardenTooltipState());
    ui.launchInAppDialog(node, "Coins");
    ui.onCloseInAppDialog(node);
    ui.gotoToLocation("kitchen");
    ui.playMissionRewardedAd();
    ui.grantGift(node);
    ui.animateMissions("m1");
    EXPECT_EQ(ui.getMissionNodeByProperty("m1"), nullptr);
    EXPECT_TRUE(ui.getItemNodesById("m1", "mission").empty());
    EXPECT_EQ(ui.getItemNodeById("m1", "mission"), nullptr);
    EXPECT_FALSE(ui.isInDebugMode());
    ui.logBonusCollectedAnalytics(10, "Coins", false, false, "Gift");
    ui.scheduleSpecialOfferTick();
    ui.unscheduleSpecialOfferTick();
    ui.onSpecialOfferPurchased("offer");
    EXPECT_EQ(ui.getPurchasedSpecialOffer("trigger"), "");

    // The interface calls above must not have brought a model into being, even when one is asked
    // for with true.
    EXPECT_EQ(screen->getGameCharacter(true), nullptr);
    EXPECT_FALSE(screen->consumeTool("sponge", 1));
    // The node was handed to several of the calls above and must still be at its starting
    // position.
    EXPECT_EQ(node->getPositionX(), 0);
}

}  // namespace
