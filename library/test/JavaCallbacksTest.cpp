#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "BridgeTest.h"
#include "app/bridges/AdGeneratorService.h"
#include "app/bridges/ApplicationServicesDelegate.h"
#include "app/bridges/LocalNotificationHandler.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "kzs/CMService.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/services/SplashManager.h"
#include "kzs/services/Wallet.h"
#include "kzs/services/ZORBLocationMgrWrapper.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/CVarsContainer.h"
#include "kzs/view/QXSimpleAudioEngine.h"

namespace {

const char* const kActionUtils = "com/quenlor/mobile/kzs/services/ActionUtilsWrapperJni";
const char* const kExtendedUtils = "com/quenlor/mobile/services/ExtendedUtilsWrapperJni";
// Two classes share this simple name in different packages. Each resolves to a native symbol of
// its own, which is why the tap test calls beforeAppExit on both.
const char* const kLocalNotification = "com/quenlor/mobile/kzs/services/LocalNotificationCallback";
const char* const kLocalNotificationOther = "com/quenlor/mobile/services/LocalNotificationCallback";
const char* const kImagePicker = "com/quenlor/mobile/services/imagepicker/ImagePickerWrapperJni";
const char* const kZorbServices = "com/quenlor/mobile/services/ZORBServicesWrapperJni";
const char* const kBanners = "com/quenlor/mobile/services/ZORBBannersServiceDelegateJni";

// Every notification a callback may post.
const std::initializer_list<std::string> kPosted = {"2032",
                                                    "2033",
                                                    "2034",
                                                    "PebblimoorPurchaseValid",
                                                    "PebblimoorPurchaseInvalid",
                                                    "backButtonPressed",
                                                    "CameraTookPicture",
                                                    "Configuration Is Ready",
                                                    "ZORB Is Ready"};

// Builds the exported JNI name by turning every slash into an underscore: kBanners with
// "onBannerShown" gives
// Java_com_quenlor_mobile_services_ZORBBannersServiceDelegateJni_onBannerShown. JNI escapes an
// underscore inside a name as _1, which is not done here, so this fits only class and method names
// without one.
std::string symbolOf(const char* javaClass, const char* method) {
    std::string symbol = std::string("Java_") + javaClass + "_" + method;
    for (char& c : symbol)
        if (c == '/') c = '_';
    return symbol;
}

// Searches the whole record since SetUp cleared it, so a match tells that the text was logged
// during this test, not by which call.
bool traced(const std::string& text) { return KZS::DiagnosticsRecord::instance().hasLogContaining(text); }

// An application delegate as the start-up makes it, noting what the Java side asked.
class NotingApplication : public engine::Application, public qxServices::ApplicationServicesDelegate {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    // The status goes into the noted text, so one comparison checks both the argument and the
    // order of the requests.
    void reloadServicesIfNeeded(int status) override { asked.push_back("reload " + std::to_string(status)); }
    void applicationWillTerminate() override { asked.push_back("terminate"); }

    std::vector<std::string> asked;
};

class JavaCallbacksTest : public BridgeTest {
protected:
    // What an earlier test left in these singletons, such as a purchase or a finished sound, would
    // otherwise appear in the exact lists compared below.
    void SetUp() override {
        BridgeTest::SetUp();
        KZS::DiagnosticsRecord::instance().clear();
        KZS::Wallet::instance()->clear();
        qxServices::AdGeneratorService::instance()->reset();
        KZS::SplashManager::instance()->reset();
        KZS::ZORBLocationMgrWrapper::reset();
        qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->clearFinishedSounds();
    }

    // Runs one frame of a thirtieth of a second on the calling thread. Work that a callback put
    // off runs inside this call, so expectations can follow it directly, without waiting.
    static void step() { engine::Director::getInstance()->step(1.0f / 30); }

    // Calls the native from a Java thread of its own; nothing may be posted before the step.
    std::vector<std::string> postsAfterOneStep(const char* javaClass, const char* method,
                                               std::initializer_list<const char*> arguments = {}) {
        // Several calls in one test share the recorder; without this, the posts of the previous
        // call would count for this one.
        recorder.clear();
        StandIns::callWithTextsOnJavaThread(javaClass, method, arguments);
        // This must be a non-fatal check: gtest's ASSERT macros return without a value, which a
        // function returning a vector does not allow.
        EXPECT_TRUE(recorder.names().empty()) << method << " posted on the Java thread";
        step();
        return recorder.names();
    }

    // It is built with the fixture, before SetUp runs, and listens to the names in kPosted. An
    // empty result therefore means that none of those names was posted, not that nothing else
    // happened.
    KZS::testing::NotificationRecorder recorder{kPosted};
};

TEST_F(JavaCallbacksTest, EachCallbackPostsOnTheEngineThreadAtTheNextStepAndTracesItsSymbol) {
    struct Case {
        const char* javaClass;
        const char* method;
        // The names expected, in order; an empty list is for callbacks that act in another way or
        // only leave their trace.
        std::vector<std::string> posts;
    };
    const Case cases[] = {
        {kActionUtils, "inAppPurchaseComplete", {"2034"}},
        {kActionUtils, "inAppPurchaseValid", {"PebblimoorPurchaseValid"}},
        {kActionUtils, "inAppPurchaseInvalid", {"PebblimoorPurchaseInvalid"}},
        {kActionUtils, "inAppPurchaseRefund", {"2033"}},
        {kActionUtils, "inAppPurchaseFailed", {"2032"}},
        {kActionUtils, "backButtonPressed", {"backButtonPressed"}},
        {kActionUtils, "notifyCameraTookPicture", {"CameraTookPicture"}},
        {kActionUtils, "showExitDialog", {}},
        {kActionUtils, "hideExitDialog", {}},
        {kActionUtils, "scaleScene", {}},
        {kActionUtils, "startBookshelf", {}},
        {kActionUtils, "scaleSceneToFullScreen", {}},
        {kExtendedUtils, "applicationWillTerminate", {}},
        {kImagePicker, "notifySuccessfulPick", {}},
        {kImagePicker, "notifyPickingCancelled", {}},
        {kZorbServices, "onConfigurationReady", {"Configuration Is Ready"}},
        {kZorbServices, "onSplashScreenDone", {}},
        {kZorbServices, "onSplashScreenAdded", {}},
        {kZorbServices, "onZORBReady", {"ZORB Is Ready"}},
        {kBanners, "onBannerShown", {}},
        {kBanners, "onBannerHidden", {}},
        {kBanners, "onBannerFailed", {}},
        {kBanners, "onBannerConfigurationUpdate", {}},
    };
    for (const Case& c : cases) {
        // The whole list is compared, so a repeated or additional post fails the case as well as a
        // missing one.
        EXPECT_EQ(postsAfterOneStep(c.javaClass, c.method), c.posts) << c.method;
        std::string symbol = symbolOf(c.javaClass, c.method);
        // The record is not cleared between cases. The check still belongs to this case because no
        // two cases share both class and method.
        EXPECT_TRUE(traced(symbol + " -->") && traced(symbol + " <--")) << symbol;
    }
}

TEST_F(JavaCallbacksTest, ASharedVariableIsSetAtTheNextStepAndReadInTheCallback) {
    // The name and the number both cross as text; "2.5" has to come out as the float 2.5.
    StandIns::callWithTextsOnJavaThread(kActionUtils, "setVar", {"lockedGroup", "2.5"});
    // An unset variable reads as 0, so this shows that the write is still waiting for the step.
    EXPECT_FLOAT_EQ(KZS::CVarsContainer::instance()->get("lockedGroup"), 0.0f);
    step();
    EXPECT_FLOAT_EQ(KZS::CVarsContainer::instance()->get("lockedGroup"), 2.5f);

    // Reading is not put off: the answer is the native's own return value, so no step is needed.
    // An unknown name and a null name both give "0.0".
    EXPECT_EQ(StandIns::callWithTextsOnJavaThread(kActionUtils, "getVar", {"lockedGroup"}), "2.5");
    EXPECT_EQ(StandIns::callWithTextsOnJavaThread(kActionUtils, "getVar", {"neverSet"}), "0.0");
    EXPECT_EQ(StandIns::callWithTextsOnJavaThread(kActionUtils, "getVar", {nullptr}), "0.0");
    EXPECT_EQ(StandIns::callWithTextsOnJavaThread(kActionUtils, "getSceneIndex", {}), "0");
    // SetUp leaves this container alone. A 2.5 left behind would break the 0 expected before the
    // step if the test ran again in the same process.
    KZS::CVarsContainer::instance()->clear();
}

TEST_F(JavaCallbacksTest, ANewPurchaseIsInTheWalletAtOnceAndReportedCompleteAtTheNextStep) {
    EXPECT_EQ(postsAfterOneStep(kActionUtils, "newPurchase", {"coins_100"}),
              std::vector<std::string>{"2034"});
    EXPECT_EQ(KZS::Wallet::instance()->purchases(), std::vector<std::string>{"coins_100"});

    // A null product id still posts "2034", but the wallet keeps just the one entry from the first
    // call.
    EXPECT_EQ(postsAfterOneStep(kActionUtils, "newPurchase", {nullptr}), std::vector<std::string>{"2034"});
    EXPECT_EQ(KZS::Wallet::instance()->purchases(), std::vector<std::string>{"coins_100"})
        << "no product id, nothing in the wallet";
}

TEST_F(JavaCallbacksTest, ASoundEndReachesTheSoundEngineWithBothTexts) {
    // The returned posts are not needed here; the helper is used to make the call and run the step
    // that follows it.
    postsAfterOneStep(kActionUtils, "finishedPlayingSound", {"sounds/pop.mp3", "effects"});

    using Finished = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->finishedSounds(),
              (Finished{{"sounds/pop.mp3", "effects"}}));
}

TEST_F(JavaCallbacksTest, TheBookshelfShowsMoreAppsOnlyWhenItIsReady) {
    // No readiness has been set since the reset in SetUp, so the callback asks once and stops
    // there. The exact list shows that nothing was shown.
    postsAfterOneStep(kActionUtils, "startBookshelf");
    EXPECT_EQ(KZS::ZORBLocationMgrWrapper::calls(), std::vector<std::string>{"isLocationReady(moreApps)"});

    // Drops the calls of the first round, so that the search below sees only what the second one
    // did.
    KZS::ZORBLocationMgrWrapper::reset();
    KZS::ZORBLocationMgrWrapper::setReadiness("moreApps", 1);
    KZS::ZORBLocationMgrWrapper::setShowResult("moreApps", 1);
    postsAfterOneStep(kActionUtils, "startBookshelf");
    std::vector<std::string> calls = KZS::ZORBLocationMgrWrapper::calls();
    // Only the presence of the show call matters in this round; other calls may stand around it.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "show(moreApps)"), calls.end());
}

TEST_F(JavaCallbacksTest, FullScreenAndAFailedBannerHideTheBannerOnTheEngineThread) {
    for (const char* cause : {"scaleSceneToFullScreen", "onBannerFailed"}) {
        // The call lists are compared as exact text, so the second cause has to start with empty
        // ones.
        StandIns::reset();
        // The cause is wrapped in a string because comparing two char pointers would compare
        // addresses, not text.
        const char* javaClass = std::string(cause) == "onBannerFailed" ? kBanners : kActionUtils;
        StandIns::callWithTextsOnJavaThread(javaClass, cause, {});
        EXPECT_EQ(StandIns::calls("HostActivity"), "") << cause;
        step();
        EXPECT_EQ(StandIns::calls("HostActivity"), "bookshelfInView(true)") << cause;
        EXPECT_EQ(StandIns::calls("ZORBBannersServiceWrapper"), "hide()") << cause;
    }
}

TEST_F(JavaCallbacksTest, TheSplashCallbacksDriveTheSplashManager) {
    // The callback holds a reference to this local, so it may only run while the test does. The
    // step after onSplashScreenDone runs it.
    bool finished = false;
    KZS::SplashManager::instance()->setSplashFinishedCallback([&] { finished = true; });

    postsAfterOneStep(kZorbServices, "onSplashScreenAdded");
    EXPECT_TRUE(KZS::SplashManager::instance()->getSplashIsActive());
    postsAfterOneStep(kZorbServices, "onSplashScreenDone");
    EXPECT_FALSE(KZS::SplashManager::instance()->getSplashIsActive());
    EXPECT_TRUE(finished);

    // The end of the splash screen does not make the SDK ready; that takes onZORBReady, a separate
    // signal.
    EXPECT_FALSE(KZS::SplashManager::instance()->isSDKReady());
    postsAfterOneStep(kZorbServices, "onZORBReady");
    EXPECT_TRUE(KZS::SplashManager::instance()->isSDKReady());
}

TEST_F(JavaCallbacksTest, ReloadAndTerminationOnlyTraceBeforeTheApplicationExists) {
    // The calls that follow are about the absence of an application, so the test stops at once if
    // one exists.
    ASSERT_EQ(engine::Application::getInstance(), nullptr);
    postsAfterOneStep(kExtendedUtils, "reloadServices", {"2"});
    postsAfterOneStep(kExtendedUtils, "applicationWillTerminate");
    EXPECT_TRUE(traced("status: 2"));

    // From here on the same two callbacks have a receiver, yet it still hears nothing until the
    // step.
    NotingApplication application;
    StandIns::callWithTextsOnJavaThread(kExtendedUtils, "reloadServices", {"3"});
    StandIns::callWithTextsOnJavaThread(kExtendedUtils, "applicationWillTerminate", {});
    EXPECT_TRUE(application.asked.empty());
    step();
    // Requests put off together run in the order in which they were made, so the reload comes
    // before the termination.
    EXPECT_EQ(application.asked, (std::vector<std::string>{"reload 3", "terminate"}));
}

TEST_F(JavaCallbacksTest, LocalNotificationTapsReachTheHandlerEvenBeforeTheLaunchMadeIt) {
    KZS::testing::NotificationRecorder taps{"localNotification"};
    // The count is not reset by this test, so it is taken as a baseline; the two beforeAppExit
    // calls must add exactly two to it.
    const unsigned int exits = KZS::CMService::getExitAppAfterCallbackCount();
    StandIns::callWithTextsOnJavaThread(kLocalNotification, "notificationTapped",
                                        {"7", "Feed me", "kitchen", "1"});
    // This tap has a null text and an empty scene name. Neither may stop it from being handled,
    // and the empty name must not replace the "kitchen" of the first tap.
    StandIns::callWithTextsOnJavaThread(kLocalNotification, "notificationTapped", {"8", nullptr, "", "3"});
    StandIns::callWithTextsOnJavaThread(kLocalNotification, "beforeAppExit", {});
    StandIns::callWithTextsOnJavaThread(kLocalNotificationOther, "beforeAppExit", {});
    step();
    step();

    EXPECT_TRUE(traced("id=7 text=Feed me"));
    EXPECT_EQ(LocalNotificationHandler::sharedHandler()->getAndClearNotificationSceneName(), "kitchen");
    // Two taps but one post: the first, with state "1", posts nothing under this name, while the
    // second, with state "3", is reported as "active" under uid 8.
    ASSERT_EQ(taps.count("localNotification"), 1u);
    EXPECT_EQ(taps.posts()[0].value("uid"), "8");
    EXPECT_EQ(taps.posts()[0].value("state"), "active");
    EXPECT_EQ(KZS::CMService::getExitAppAfterCallbackCount(), exits + 2);
    EXPECT_TRUE(traced("Java_com_quenlor_mobile_services_LocalNotificationCallback_beforeAppExit -->"));
    // Unlike the callbacks in the table above, notificationTapped leaves no arrow trace, only the
    // id and text checked earlier.
    EXPECT_FALSE(traced("notificationTapped -->"));
}

}  // namespace
