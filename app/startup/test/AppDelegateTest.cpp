/*
 * Tests the application delegate and the start-up services from launch to restart. The fixture
 * plays a process start with launch(), moves the engine forward with steps(), and reads the
 * outcome from the running scene, the recorded log lines, the user data and the notifications.
 * Many services are singletons that outlive a test, so the tests reset what they check and
 * TearDown puts shared settings back. Several tests depend on the exact number of steps, because
 * scene changes and queued work take effect on a later step than the call that asks for them.
 */
#include <jni.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/BackButtonHelper.h"
#include "app/bridges/ImagePickerControllerFactoryService.h"
#include "app/bridges/InAppPurchaseLedger.h"
#include "app/bridges/LocalNotificationHandler.h"
#include "app/bridges/LocationMgrHandler.h"
#include "app/bridges/PopupsMgr.h"
#include "app/bridges/UpdateMgr.h"
#include "app/jni/LocalNotificationCallbacks.h"
#include "app/startup/AppDelegate.h"
#include "app/startup/AppStarter.h"
#include "app/startup/StartupServices.h"
#include "code/pebblimoor/GameCharacter.h"
#include "engine/base/Dictionary.h"
#include "engine/base/GLView.h"
#include "engine/base/Integer.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/nodes/Sprite.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/AppLauncher.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/services/InAppPurchaseService.h"
#include "kzs/services/LanguageService.h"
#include "kzs/services/QxAnalytics.h"
#include "kzs/services/SplashManager.h"
#include "kzs/services/TimeTracking.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/CDeviceOrientation.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodCoverViewController.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodSceneManager.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"
#include "nodes/KZPressableNode.h"
#include "qxzorb/QXDictionary.h"

// The entries the Java side calls.
extern "C" {
// Declared by hand so the tests can call these entries directly, with null for the environment and
// the class.
JNIEXPORT void JNICALL Java_com_quenlor_mobile_kzs_services_ActionUtilsWrapperJni_backButtonPressed(JNIEnv*,
                                                                                                    jclass);
JNIEXPORT void JNICALL Java_com_quenlor_mobile_kzs_services_ActionUtilsWrapperJni_inAppPurchaseFailed(JNIEnv*,
                                                                                                      jclass);
}

namespace {

using Recorder = KZS::testing::NotificationRecorder;

// The delegate with the model built from the sample configuration, or failing to build.
class TestDelegate : public AppDelegate {
public:
    // Has to be set before run(), as launch() does, so that the value is in place when the model
    // is built.
    bool modelBuilds = true;

protected:
    bool buildModel() override {
        // Returns before GameCharacter is touched, so the failure comes from this override and not
        // from the sample data.
        if (!modelBuilds) return false;
        const std::string path = KZS::CMService::lookForFile("GameModelConfiguration.plist");
        return GameCharacter::instance()->build(qxzorb::QXDictionary::createWithContentsOfFile(path.c_str()));
    }
};

// Owns the delegate under test and gives the tests their view of the running scene, the logs and
// the stored data.
class AppDelegateTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        const char* samples = std::getenv("ONDI_ASSETS_DIR");
        // A failed ASSERT leaves SetUp at once, so the resource path is not set from a null
        // pointer. The test body is then skipped, but TearDown still runs.
        ASSERT_NE(samples, nullptr);
        KZS::CMService::setResourcePath(samples);
        // This report is kept in static state, so it is cleared to stop one test from affecting
        // the next.
        NuzzlepodCoverViewController::forgetGameLoadedReport();
    }
    void TearDown() override {
        // The delegate is null when SetUp failed or the test never launched.
        if (delegate) delegate->release();
        // Reloading drops the orientation and log settings that a test put in with setString. The
        // base TearDown comes last, after the services have been put back.
        KZS::ConfigurationService::instance()->reload();
        KZS::SplashManager::instance()->reset();
        KZS::InAppPurchaseService::instance()->reset();
        qxServices::UpdateMgr::instance()->setFirstSceneShown(false);
        qxLogSetEnabled(false);
        SceneTest::TearDown();
    }

    // A process start: a fresh director and window, the delegate launched.
    TestDelegate* launch(bool modelBuilds = true) {
        // A second launch in the same test replaces the first one. The user data is read again
        // from storage, so values that were put but not saved are lost, as in a real restart.
        // Other singletons, such as GameCharacter, are not remade here.
        if (delegate) delegate->release();
        engine::Director::getInstance()->reset();
        engine::GLView* view = engine::GLView::create("Quenlor app");
        // In pixels, twice the 768 x 1024 design size that the tests expect in portrait.
        view->setFrameSize(1536, 2048);
        engine::Director::getInstance()->setOpenGLView(view);
        reloadUserData();
        delegate = new TestDelegate();
        delegate->modelBuilds = modelBuilds;
        EXPECT_TRUE(delegate->run());
        return delegate;
    }

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    static NuzzlepodCoverViewController* cover() {
        // Goes from the tagged layer to its controller through the user object. The result is null
        // when the layer is missing or belongs to another controller, so the tests also use it to
        // ask which scene is showing. A scene must be running.
        engine::Node* layer = running()->getChildByTag(NuzzlepodSceneManager::SCENE_LAYER_TAG);
        return layer ? dynamic_cast<NuzzlepodCoverViewController*>(layer->getUserObject()) : nullptr;
    }
    static int logsContaining(const std::string& text) {
        int count = 0;
        // Adds one for each matching line, however often the text occurs in it. It reads the
        // diagnostics record, which is filled even while printing is switched off.
        for (const auto& line : KZS::DiagnosticsRecord::instance().logs())
            count += line.text.find(text) != std::string::npos;
        return count;
    }
    static std::string userData(const char* key) { return KZS::UserDataService::instance()->get(key); }
    static NuzzlepodOndiViewController* ondi() {
        engine::Node* layer = running()->getChildByTag(NuzzlepodSceneManager::SCENE_LAYER_TAG);
        return layer ? dynamic_cast<NuzzlepodOndiViewController*>(layer->getUserObject()) : nullptr;
    }
    // Sends a notification whose dictionary holds the one given pair, with a null sender.
    static void postWith(const std::string& name, const char* key, engine::Ref* value) {
        KZS::NotificationData data;
        data.dictionary = engine::Dictionary::create();
        data.dictionary->setObject(value, key);
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
    }

    // Released by the next launch() or by TearDown, so a test must not release it itself.
    TestDelegate* delegate = nullptr;
};

TEST_F(AppDelegateTest, LaunchSetsTheScreenCountsTheSessionAndShowsABlankScene) {
    launch();
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize().width, 768);
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize().height, 1024);
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_TRUE(director->isDepthTest());
    ASSERT_NE(running(), nullptr);
    EXPECT_NE(running()->getChildByTag(Player::AppStarter::SCENE_LAYER_TAG), nullptr);
    EXPECT_EQ(cover(), nullptr) << "blank until the first start step";
    EXPECT_EQ(userData("numOfSessions"), "1");
    EXPECT_EQ(userData("numOfPurchases"), "0");

    // Saved because launch() reads the storage again. The second launch must raise the session
    // count from 1 to 2 but leave the stored purchases at 3, so "0" is just the starting value for
    // a new player.
    KZS::UserDataService::instance()->put("numOfPurchases", "3");
    KZS::UserDataService::instance()->save();
    launch();
    EXPECT_EQ(userData("numOfSessions"), "2");
    EXPECT_EQ(userData("numOfPurchases"), "3");
}

TEST_F(AppDelegateTest, TheFirstStartStepReplacesTheBlankSceneWithTheCoverPageOnce) {
    Recorder recorder{"removeView"};
    launch();
    // Kept for comparison, as the step below asks for the new scene but does not yet make it the
    // running one.
    engine::Scene* blank = running();
    steps(1);
    EXPECT_EQ(logsContaining("********* replaceScene *******"), 1);
    EXPECT_EQ(logsContaining("********* runWithScene *******"), 0);
    EXPECT_EQ(logsContaining("GameCharacter::applicationDidFinishLaunching -->"), 1);
    // The replacement is already logged after the first step, but the cover is looked for after
    // this second one.
    steps(1);
    EXPECT_NE(running(), blank);
    EXPECT_NE(cover(), nullptr);
    // Ten more steps would show a start step that was still scheduled: the replacement and the
    // "removeView" counts must stay at 1.
    steps(10);
    EXPECT_EQ(logsContaining("********* replaceScene *******"), 1) << "the start step ran once";
    EXPECT_EQ(recorder.count("removeView"), 1u);
}

TEST_F(AppDelegateTest, AModelThatCannotBeBuiltKeepsTheBlankSceneAndStopsTheStep) {
    Recorder recorder{"removeView"};
    launch(false);
    engine::Scene* blank = running();
    // Five steps but one error line: the start step must stop after the failure and not try again.
    // No "removeView" is sent, so the blank scene stays.
    steps(5);
    EXPECT_EQ(running(), blank);
    EXPECT_EQ(logsContaining("PEBBLIMOOR MODEL BUILD ERROR - CANNOT START APP"), 1);
    EXPECT_EQ(recorder.count("removeView"), 0u);
}

TEST_F(AppDelegateTest, ReloadStatusesCountASessionAndThreeAlsoRebuildsTheCoverOnce) {
    struct Case {
        int status;
        const char* sessions;
        int covers;
    };
    // The covers column counts the cover made by the launch as well. The log is cleared after that
    // one, so status 3 with 2 covers expects 2 - 1 = 1 replacement, and the others expect 0.
    const Case cases[] = {{0, "1", 1}, {1, "1", 1}, {2, "2", 1}, {3, "2", 2}, {4, "1", 1}};
    for (const Case& c : cases) {
        // Without the old file every launch in the loop counts its session as "1", so the expected
        // numbers do not depend on the cases before.
        std::filesystem::remove(KZS::FileSystem::documentsPath("userData.plist"));
        launch();
        steps(2);
        KZS::DiagnosticsRecord::instance().clear();
        delegate->reloadServicesIfNeeded(c.status);
        // Enough steps for the restart delay to pass and for the start step to run after it.
        steps(12);
        EXPECT_EQ(userData("numOfSessions"), c.sessions) << "status " << c.status;
        EXPECT_EQ(logsContaining("********* replaceScene *******"), c.covers - 1) << "status " << c.status;
        EXPECT_EQ(logsContaining("GameCharacter::applicationDidFinishLaunching -->"), 0)
            << "a restart skips it";
        EXPECT_NE(cover(), nullptr);
    }
}

TEST_F(AppDelegateTest, BackgroundStoresItsTimeAndTerminationTellsTheModelOnce) {
    launch();
    steps(2);
    // Made after the launch, so that just the notifications of the calls below are counted.
    Recorder recorder{"applicationDidEnterBackground", "applicationWillEnterForeground"};
    KZS::qxAnalytics::QxAnalytics::clearRecords();
    delegate->applicationDidEnterBackground();
    ASSERT_EQ(KZS::qxAnalytics::QxAnalytics::records().size(), 1u);
    const auto& closed = KZS::qxAnalytics::QxAnalytics::records()[0];
    EXPECT_EQ(closed.name, "App Closed");
    EXPECT_EQ(closed.keys, (std::vector<std::string>{"Current Scene", "State"}));
    EXPECT_EQ(closed.values.at(0), "coverPage") << "the cover told the context observer";
    KZS::qxAnalytics::QxAnalytics::clearRecords();
    // Reading the storage again shows that the time was saved and not merely put into memory.
    reloadUserData();
    EXPECT_EQ(userData("backgroundTime"), std::to_string(KZS::SystemTime::secondsSinceEpoch())) << "saved";
    // The delegate is already in the background, so this call must return without telling the
    // model, and the count stays at 1.
    delegate->applicationWillTerminate();
    EXPECT_EQ(recorder.count("applicationDidEnterBackground"), 1u) << "termination after the background";

    KZS::TimeTracking::reset();
    delegate->applicationWillEnterForeground();
    EXPECT_EQ(recorder.count("applicationWillEnterForeground"), 1u);
    EXPECT_EQ(KZS::TimeTracking::calls(), std::vector<std::string>{"setAppEnterForeground"});
    // The return to the foreground cleared the flag, so this termination does reach the model and
    // the count goes from 1 to 2.
    delegate->applicationWillTerminate();
    EXPECT_EQ(recorder.count("applicationDidEnterBackground"), 2u);
}

TEST_F(AppDelegateTest, LaunchSetsUpTheServicesAndTheFirstStepTheRest) {
    // These services keep their state between tests. They are set back first so that the checks
    // below can't pass on what an earlier launch left behind.
    KZS::InAppPurchaseService::instance()->reset();
    KZS::TimeTracking::reset();
    CDeviceOrientation::ms_val = 0;
    ImagePickerControllerFactoryService::setInstance(nullptr);
    launch();
    EXPECT_EQ(KZS::TimeTracking::calls(),
              (std::vector<std::string>{"setAppStartTime", "setSessionStartTime"}))
        << "the application starts, then its session is counted";
    reloadUserData();
    EXPECT_EQ(userData("AppStartTime"), std::to_string(KZS::SystemTime::secondsSinceEpoch()))
        << "the start, saved in decimal seconds for the cover's and the downloader's timings";
    struct Case {
        const char* what;
        bool afterLaunch;
        bool afterFirstStep;
        std::function<bool()> done;
    };
    // Each row is checked twice, after the launch and after the first start step. A false in the
    // first column is a check too: that work must not have been done before the step.
    const Case cases[] = {
        {"device orientation", true, true, [] { return CDeviceOrientation::ms_val == 4; }},
        {"image picker factory", true, true,
         [] { return ImagePickerControllerFactoryService::getInstance() != nullptr; }},
        {"store service started", true, true,
         [] { return KZS::InAppPurchaseService::instance()->initServiceCount() == 1; }},
        {"store parameters", false, true,
         [] { return KZS::InAppPurchaseService::instance()->updateParamsCount() == 1; }},
        {"splash focus grab", false, true, [] { return KZS::SplashManager::instance()->isGrabbingFocus(); }},
        {"first scene shown", false, true,
         [] { return qxServices::UpdateMgr::instance()->isFirstSceneShown(); }},
    };
    for (const Case& c : cases) EXPECT_EQ(c.done(), c.afterLaunch) << c.what << " after launch";
    steps(1);
    for (const Case& c : cases) EXPECT_EQ(c.done(), c.afterFirstStep) << c.what << " after the first step";

    Recorder recorder{"StartBackgroundMusic"};
    // Plays the end of the splash by hand. The callback installed during start-up must give up the
    // focus and ask for the background music.
    KZS::SplashManager::instance()->onSplashDidFinish();
    EXPECT_FALSE(KZS::SplashManager::instance()->isGrabbingFocus());
    EXPECT_EQ(recorder.count("StartBackgroundMusic"), 1u);
}

TEST_F(AppDelegateTest, TheConfigurationChoosesTheOrientationAndTheLog) {
    struct Case {
        const char* orientation;
        const char* logEnable;
        float width;
        bool logging;
    };
    // The values are matched exactly, with their case. "landscape" gives a 1024 x 768 design,
    // while "Landscape" stays at 768 x 1024; "yes" turns the log on, while "Yes" leaves it off.
    const Case cases[] = {{"", "yes", 768, true},
                          {"landscape", "no", 1024, false},
                          {"portrait", "Yes", 768, false},
                          {"Landscape", "", 768, false}};
    for (const Case& c : cases) {
        // Both settings go in before launch(), which is where they are read.
        KZS::ConfigurationService::instance()->setString("orientation", c.orientation);
        KZS::ConfigurationService::instance()->setString("logEnable", c.logEnable);
        launch();
        const engine::Size design =
            engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
        EXPECT_EQ(design.width, c.width) << "orientation \"" << c.orientation << "\"";
        EXPECT_EQ(design.height, c.width == 768 ? 1024 : 768) << "orientation \"" << c.orientation << "\"";
        EXPECT_EQ(qxLogIsEnabled(), c.logging) << "logEnable \"" << c.logEnable << "\"";
    }
}

TEST_F(AppDelegateTest, WithTheLogSwitchedOffTheLaunchWritesNothing) {
    qxLogSetEnabled(true);  // as a process starts
    KZS::ConfigurationService::instance()->setString("logEnable", "no");
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Logging is on when the launch begins, so the output stays empty only if the launch switches
    // it off before its first line is printed. The line is still found in the diagnostics record.
    launch();
    steps(2);
    const std::string written =
        ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "");
    EXPECT_GT(logsContaining("AppDelegate::applicationDidFinishLaunching -->"), 0) << "still recorded";
}

TEST_F(AppDelegateTest, TheSplashPathFollowsTheLanguage) {
    Player::AppStarter starter;
    EXPECT_EQ(starter.getLangSplashFromLangCode("en"), "en.lproj/Default.png");
    EXPECT_EQ(starter.getLangSplashFromLangCode("zh"), "zh.lproj/Default.png");
    EXPECT_EQ(starter.getLangSplashFromLangCode("nl"), "Default.png");
    EXPECT_EQ(starter.getLangSplashFromLangCode(""), "Default.png");

    struct Case {
        const char* lang;
        const char* language;
    };
    const char* const previous = std::getenv("LANG");
    // Copied because setenv may invalidate the pointer that getenv returned. Afterwards the
    // pointer is used just to tell whether LANG was set, so that an unset variable is unset again.
    const std::string kept = previous ? previous : "";
    // The territory, the encoding and the modifier are cut off, so "pt_BR@euro" gives "pt".
    // "C.UTF-8" names no language and gives "en".
    for (const Case& c : {Case{"de_DE.UTF-8", "de"}, Case{"fr", "fr"}, Case{"C.UTF-8", "en"}, Case{"", "en"},
                          Case{"pt_BR@euro", "pt"}}) {
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(StartupServices::preferredLanguage(), c.language) << c.lang;
    }
    // LANG still holds "pt_BR@euro" from the loop, so getting "ja" shows that the preferred locale
    // wins over the environment.
    KZS::LanguageService::setPreferredLocale("ja_JP");
    EXPECT_EQ(StartupServices::preferredLanguage(), "ja");
    EXPECT_EQ(KZS::LanguageService::getPreferredLanguage(true), "ja_JP");
    KZS::LanguageService::setPreferredLocale("");
    if (previous)
        ::setenv("LANG", kept.c_str(), 1);
    else
        ::unsetenv("LANG");
}

TEST_F(AppDelegateTest, TheSplashSpriteTakesTheLanguagesPictureTurnedToFillTheWindow) {
    // Points the lookups at the test's own folder in place of the samples, so that the pictures
    // written below are the ones found.
    KZS::CMService::setResourcePath(assets());
    writePng("de.lproj/Default.png", 200, 100);
    // The German picture is wide and the default is tall. There is none for Dutch, so those cases
    // fall back to the default.
    writePng("Default.png", 100, 200);
    struct Case {
        const char* locale;
        const char* orientation;
        float rotation;
        float scaleX;
        float scaleY;
    };
    // The window is 768 x 1024; a turned picture's width runs along the window's height.
    const Case cases[] = {
        {"de_DE", "", -90, 1024.0f / 200, 768.0f / 100},
        {"nl_NL", "", 0, 768.0f / 100, 1024.0f / 200},
        {"nl_NL", "landscape", -90, 1024.0f / 100, 768.0f / 200},
    };
    Player::AppStarter starter;
    for (const Case& c : cases) {
        KZS::LanguageService::setPreferredLocale(c.locale);
        KZS::ConfigurationService::instance()->setString("orientation", c.orientation);
        // For the landscape case the 100 x 200 default is turned, which makes its box 200 x 100.
        // Then scaleX is 1024 / 100 = 10.24 and scaleY is 768 / 200 = 3.84. The window keeps its
        // size, as nothing is launched here.
        engine::Sprite* sprite = starter.createSplashSprite("");
        ASSERT_NE(sprite, nullptr) << c.locale << " " << c.orientation;
        EXPECT_EQ(sprite->getRotation(), c.rotation) << c.locale << " " << c.orientation;
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.scaleX) << c.locale << " " << c.orientation;
        EXPECT_FLOAT_EQ(sprite->getScaleY(), c.scaleY) << c.locale << " " << c.orientation;
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(384, 512));
    }
    KZS::LanguageService::setPreferredLocale("");
    // Now neither the requested Dutch picture nor the default exists, so both lookups fail and no
    // sprite is made. The German picture is still there but is not tried.
    removeAsset("Default.png");
    EXPECT_EQ(starter.createSplashSprite("nl.lproj/Default.png"), nullptr) << "no picture at all";
}

TEST_F(AppDelegateTest, TheStartUpTimeIsReportedInSecondsUpToTen) {
    launch();
    KZS::qxAnalytics::QxAnalytics::clearRecords();
    // Ten seconds is the last value reported as a number. One second more, 11 in all, gives the
    // fixed text instead, so the limit itself is included.
    KZS::SystemTime::advance(boost::posix_time::seconds(10));
    delegate->sendStartupFlurryEvent();
    KZS::SystemTime::advance(boost::posix_time::seconds(1));
    delegate->sendStartupFlurryEvent();
    const auto& records = KZS::qxAnalytics::QxAnalytics::records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "Time to first scene");
    EXPECT_EQ(records[0].values, std::vector<std::string>{"10"});
    EXPECT_EQ(records[1].values, std::vector<std::string>{"greater then 10"});
}

}  // namespace

TEST_F(AppDelegateTest, ASyncFromTheCloudRestartsTheGameOnTheSyncedData) {
    launch();
    steps(2);
    ASSERT_NE(cover(), nullptr);
    // The restart is expected in the log before any further step, so the sync must start it
    // directly and not queue it.
    CloudHelper::getInstance(GameCharacter::instance())->syncFromCloudDidFinish();
    EXPECT_EQ(logsContaining("AppDelegate::restartBook -->"), 1);
    steps(2);
    EXPECT_NE(cover(), nullptr) << "the restart shows the cover page again";
}

TEST_F(AppDelegateTest, ATapThatLaunchesTheGameKeepsItsRoomForTheFirstScene) {
    launch();
    // Delivered between the launch and the first start step. The handler must already exist by
    // then and must hold the room until a scene asks for it.
    LocalNotificationCallbacks::deliverTapped("GardenNeeded", "text", "garden", 1);
    steps(1);
    EXPECT_EQ(LocalNotificationHandler::sharedHandler()->getAndClearNotificationSceneName(), "garden");
}

TEST_F(AppDelegateTest, PopupsOverTheCoverPageReachTheBackButton) {
    launch();
    steps(2);
    ASSERT_NE(cover(), nullptr);
    // The list of names is compared as a whole below, so a recorded name that isn't expected, such
    // as "backButtonReaction", would fail the test too.
    Recorder recorder{"backButtonReaction", "CoverDialogOpen.dialog", "showPopupOnAppStart"};
    qxServices::LocationMgrHandler* locations = qxServices::LocationMgrHandler::instance();
    BackButtonHelper* backButton = BackButtonHelper::getInstance();

    // The chain under test runs from the location through the popup manager to the back button: a
    // shown popup raises the count from 0 to 1 and changes the state.
    locations->onLocationShown("sessionStart", 0);
    EXPECT_EQ(backButton->getBackButtonStateStr(), "coverPageWithPopUp");
    EXPECT_EQ(backButton->getPopUpsCount(), 1);
    qxServices::PopupsMgr::instance()->showPopupOnSessionStart();
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"showPopupOnAppStart"})
        << "the session start reads the cover page from the back button";

    recorder.clear();
    locations->onLocationClosed("sessionStart", 0);
    EXPECT_EQ(backButton->getBackButtonStateStr(), "coverPage");
    EXPECT_EQ(backButton->getPopUpsCount(), 0);
    // With the popup closed, the button must open the cover's own dialog. The steps after it give
    // the queued reaction time to arrive.
    Java_com_quenlor_mobile_kzs_services_ActionUtilsWrapperJni_backButtonPressed(nullptr, nullptr);
    steps(3);
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"CoverDialogOpen.dialog"}) << "no popup left";

    recorder.clear();
    // The session-start popup was already asked for above. The reset allows it once more, this
    // time set off by the location being loaded.
    qxServices::PopupsMgr::instance()->resetSession();
    locations->onLocationLoaded("sessionStart", 0);
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"showPopupOnAppStart"}) << "a new session";
}

TEST_F(AppDelegateTest, AFailedPurchaseEndsThePurchaseUnderWayInThePetScene) {
    launch();
    steps(2);
    // The ten steps after this let the new scene start, so that its store helper is listening when
    // the failure comes.
    NuzzlepodSceneManager().replaceScene("Ondi", *GameCharacter::instance());
    steps(10);
    Recorder recorder{"2032", "inAppPurchaseFailed"};
    // Records a purchase under way, so that the failure has something to end.
    InAppPurchaseLedger::started("coinspack1");

    // The entry may post nothing during the call itself; the notifications are expected one step
    // later, when the engine thread handles them.
    Java_com_quenlor_mobile_kzs_services_ActionUtilsWrapperJni_inAppPurchaseFailed(nullptr, nullptr);
    EXPECT_TRUE(recorder.names().empty()) << "posted on the engine thread";
    steps(1);
    EXPECT_EQ(recorder.count("2032"), 1u);
    EXPECT_EQ(recorder.count("inAppPurchaseFailed"), 1u) << "the scene's store helper heard it";
    EXPECT_EQ(userData("inAppPurchaseUnderWay"), "");
}

// From the cover's start the Ondi scene runs, and it answers the web view's close and links
// and its tester tools itself: the cover that also answers the web view is gone by then.
TEST_F(AppDelegateTest, TheOndiSceneAnswersTheWebViewAndItsTesterTools) {
    launch();
    steps(2);
    ASSERT_NE(cover(), nullptr);
    // Set before the start button's handler is called, which then leads on to the Ondi scene.
    cover()->setIsFirstPlay();
    cover()->callMenuHandlerNamed("startAppPressed", nullptr);
    // The change of scene takes a varying number of steps, so this stops as soon as the scene is
    // found and gives up after 90. The ASSERT after it ends the test if the scene never came.
    for (int step = 0; step < 90 && !ondi(); ++step) steps(1);
    ASSERT_NE(ondi(), nullptr);
    steps(30);

    KZS::AppLauncher::resetOpenStoreAppCount();
    postWith("WebViewURLClicked", "scheme", engine::String::create("rate"));
    EXPECT_EQ(KZS::AppLauncher::openStoreAppCount(), 1);
    // Set to false first, so that the true expected below must come from the scene's answer to the
    // closed web view.
    qxServices::AdGeneratorService::instance()->viewWithoutAds(false);
    postWith("WebViewClosed", "flags", engine::Integer::create(0));
    EXPECT_TRUE(qxServices::AdGeneratorService::instance()->lastViewWithoutAds());

    // A tester's tool forces an offer of the configuration: the offer's dialog is asked for.
    Recorder offers{"StarterPackOffer"};
    KZPressableNode* tool = KZPressableNode::create();
    // The first pair spells out its type so that the list's type can be deduced; the later pairs
    // are converted to it.
    for (const auto& [name, value] : {std::pair<const char*, const char*>{"toolId", "forceSpecialOffer"},
                                      {"action", "forceSpecialOffer"},
                                      {"triggerId", "levelup"},
                                      {"offerId", "StarterPack"},
                                      {"offerNotificationId", "StarterPackOffer"}})
        tool->setProperty(name, engine::String::create(value));
    postWith("tool.pressed", "toolObj", tool);
    EXPECT_EQ(offers.count("StarterPackOffer"), 1u);
}
