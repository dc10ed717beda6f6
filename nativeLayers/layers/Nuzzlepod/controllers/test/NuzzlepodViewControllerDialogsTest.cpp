/*
 * Tests how the pet scene keeps track of its popups and dialogs and how it answers the back
 * button, the home button and the tutorial button. Popups announce themselves by notification and
 * are stacked in order, and an entry stays until its popup reports that it unloaded. A back
 * operation arrives as a text in a notification payload and becomes a scene action, such as
 * closing a popup, resuming a mini game or returning to the cover. The tests send those
 * notifications through the helpers below and then look at the stack, the recorded posts and the
 * running screen.
 */
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/NuzzlepodCoverViewController.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

const char* const kShop = "ccb/test/shopDialog.ccbi";

// Without a payload the data carries a null dictionary, which is what the assertion test further
// down depends on.
void post(const std::string& name, engine::Dictionary* payload = nullptr) {
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, data, nullptr);
}

void back(const std::string& operation) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(operation), "backButtonOperation");
    post("backButtonReaction", payload);
}

// A null layer leaves "dialogObject" out of the payload, so the popup is announced without saying
// which layer it is.
void announcePopup(engine::Ref* layer) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create("popupLoaded"), "notificationId");
    if (layer) payload->setObject(layer, "dialogObject");
    post("popupLoaded", payload);
}

class NuzzlepodViewControllerDialogsTest : public PetSceneTest {
protected:
    // The asset is marked as a popup dialog, so loading it puts it on the stack, and its name
    // "shop" is the one used to unload it.
    void SetUp() override {
        PetSceneTest::SetUp();
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(2));
        writeAsset(kShop, R"({"root": {"class": "KZSubLayer", "properties": [
            {"name": "$name", "type": "string", "value": "shop"},
            {"name": "$isPopupDialog", "type": "check", "value": true}]}})");
    }
};

TEST_F(NuzzlepodViewControllerDialogsTest, APopupLoadedIntoTheDialogsIsStackedUntilItUnloads) {
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    TestEdition* scene = showScene();
    Recorder analytics{"logComplexAnalyticsEvent"};
    KZLayer* shop = scene->loadDialogLayer(kShop, "shop");
    ASSERT_NE(shop, nullptr);
    // The event is expected because the test switched analytics on in the model before the scene
    // was shown.
    ASSERT_EQ(analytics.posts().size(), 1u);
    EXPECT_EQ(analytics.posts()[0].value("eventName"), "dialogOpened");
    EXPECT_EQ(analytics.posts()[0].value("dialogName"), "shop");
    EXPECT_TRUE(scene->isDialogLoaded(kShop));
    EXPECT_FALSE(scene->isDialogLoaded("ccb/test/other.ccbi"));
    EXPECT_EQ(scene->getPopupStack(), std::vector<KZLayer*>{shop});
    scene->tryUnloadLayer(scene->getOutlet("_dialogs"), "shop");
    EXPECT_TRUE(scene->getPopupStack().empty());
    EXPECT_FALSE(scene->isDialogLoaded(kShop));
}

TEST_F(NuzzlepodViewControllerDialogsTest, BackClosesTheTopmostPopupFirstAndEveryDialogWhenNoneIsStacked) {
    TestEdition* scene = showScene();
    KZSubLayer* first = keep(KZSubLayer::create());
    KZSubLayer* second = keep(KZSubLayer::create());
    announcePopup(first);
    announcePopup(second);
    announcePopup(nullptr);  // a popup that names no layer keeps its place
    // The unnamed popup takes a slot as a null entry. Unloads remove entries by count, so without
    // the slot its own unload would take the second popup off the stack instead.
    EXPECT_EQ(scene->getPopupStack(), (std::vector<KZLayer*>{first, second, nullptr}));
    post("popupUnloaded");

    Recorder recorder{"closeAllDialogs"};
    // Back asks the topmost popup to close but doesn't shorten the stack itself. The entry goes
    // when "popupUnloaded" arrives.
    back("closePopUps");
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("notificationId"), "closeAllDialogs");
    EXPECT_EQ(scene->getPopupStack().size(), 2u) << "until the popup says it unloaded";
    // Three unloads for two entries: the extra one meets an empty stack and must be harmless.
    post("popupUnloaded");
    post("popupUnloaded");
    post("popupUnloaded");
    EXPECT_TRUE(scene->getPopupStack().empty());
    back("closePopUps");
    ASSERT_EQ(recorder.posts().size(), 2u);
    // With nothing stacked the request to close has no payload, unlike the one above that was
    // meant for a popup.
    EXPECT_EQ(recorder.posts()[1].dictionary, nullptr);
}

TEST_F(NuzzlepodViewControllerDialogsTest, AStackedPopupOutlivesItsOwnRelease) {
    TestEdition* scene = showScene();
    announcePopup(KZSubLayer::create());
    // Draining the pool gives up the reference that create() left there. The stack has to hold its
    // own, or the next back would post with a freed layer as sender.
    engine::AutoreleasePool::instance().drain();
    Recorder recorder{"closeAllDialogs"};
    back("closePopUps");  // posts with the popup as sender
    EXPECT_EQ(recorder.count("closeAllDialogs"), 1u);
    scene->unloadAllDialogs();
    EXPECT_TRUE(scene->getPopupStack().empty());
    // One request came from the back operation and the second from unloading all dialogs, which
    // also empties the stack.
    EXPECT_EQ(recorder.count("closeAllDialogs"), 2u);
}

TEST_F(NuzzlepodViewControllerDialogsTest,
       NotificationsWithoutTheirPayloadRaiseTheAssertionAndChangeNothing) {
    TestEdition* scene = showScene();
    KZS::testing::ExpectedAssertions expected;
    for (const char* name : {"popupLoaded", "backButtonReaction", "RequestUpdateOverlay"}) post(name);
    EXPECT_TRUE(scene->getPopupStack().empty());
    // The tutorial's hook isn't reached either, so the back handler stops at the missing payload
    // before doing anything else.
    EXPECT_EQ(scene->backHooks, 0);
    const auto& assertions = KZS::DiagnosticsRecord::instance().assertions();
    ASSERT_EQ(assertions.size(), 3u);
    for (const auto& assertion : assertions) {
        EXPECT_EQ(assertion.expression, "payload.dictionary");
        EXPECT_EQ(assertion.file, "nativeLayers/layers/Nuzzlepod/NuzzlepodViewController");
    }
}

TEST_F(NuzzlepodViewControllerDialogsTest, TheBackOperationsBecomeSceneActions) {
    struct Case {
        const char* operation;
        std::vector<std::string> posts;
    };
    const Case cases[] = {
        {"exitMiniGame", {"homeMiniGameOverDialog.pressed"}},
        {"resumeMiniGame", {"resumeLastMiniGame.pressed"}},
        {"somethingElse", {}},
    };
    for (const Case& c : cases) {
        TestEdition* scene = showScene();
        wait(0.6);  // past the pause and resume debounce of the entry
        // Also listens for closing dialogs and moving to the cover, so the row with the unknown
        // operation proves that it triggers none of these four actions.
        Recorder recorder{"homeMiniGameOverDialog.pressed", "resumeLastMiniGame.pressed", "closeAllDialogs",
                          "moveBackToCover"};
        back(c.operation);
        EXPECT_EQ(recorder.names(), c.posts) << c.operation;
        EXPECT_EQ(scene->backHooks, 1) << "the tutorial's hook hears every operation";
    }
}

// The resumes come at about 0, 0.3 and 0.6 seconds. The second is dropped and the third counts,
// which makes two. The third comes just 0.3 seconds after the dropped one, so a dropped resume
// doesn't start the pause anew.
TEST_F(NuzzlepodViewControllerDialogsTest, TwoResumesCloseTogetherAreOne) {
    showScene();
    wait(0.6);
    Recorder recorder{"resumeLastMiniGame.pressed"};
    back("resumeMiniGame");
    wait(0.3);
    back("resumeMiniGame");
    wait(0.3);
    back("resumeMiniGame");
    EXPECT_EQ(recorder.count("resumeLastMiniGame.pressed"), 2u);
}

TEST_F(NuzzlepodViewControllerDialogsTest,
       MoveToCoverPageReachesTheCoverUnlessThePlaygroundTutorialKeepsTheScene) {
    for (bool keepScene : {true, false}) {
        TestEdition* scene = showScene();
        scene->keepSceneOnBack = keepScene;
        Recorder recorder{"moveBackToCover"};
        back("moveToCoverPage");
        // The change of screen needs frames to take effect. Afterwards the scene pointer is only
        // compared, not used, because returning to the cover frees the scene.
        steps(2);
        EXPECT_EQ(recorder.count("moveBackToCover"), keepScene ? 0u : 1u);
        EXPECT_EQ(dynamic_cast<NuzzlepodCoverViewController*>(runningScreen()) != nullptr, !keepScene);
        EXPECT_EQ(runningScreen() == scene, keepScene);
    }
}

TEST_F(NuzzlepodViewControllerDialogsTest, TheOnScreenBackButtonPressesBackOnlyInDebugMode) {
    for (bool debug : {false, true}) {
        debugMode(debug);
        TestEdition* scene = keep(showScene());  // the way back to the cover frees it
        KZS::NotificationCenter::sharedNotificationCenter()->post("HandBackButton.pressed", nullptr);
        wait(0.3);
        // The hook count shows that the on-screen button goes through the same back handling as
        // the notification, and that outside debug mode the press doesn't get that far.
        EXPECT_EQ(scene->backHooks, debug ? 1 : 0) << debug;
        EXPECT_EQ(dynamic_cast<NuzzlepodCoverViewController*>(runningScreen()) != nullptr, debug);
    }
}

TEST_F(NuzzlepodViewControllerDialogsTest, TheHomeDialogOpensOnceAndNotWhileItMayNot) {
    ON_CALL(model, getVisualState()).WillByDefault(Return(3));
    TestEdition* scene = showScene();
    Recorder recorder{"home.dialog",
                      "home.kitchen",
                      "home.visualState3",
                      "unregisterObserverTouchableNode",
                      "home.exit",
                      "home.kitchen.exit",
                      "registerObserverTouchableNode"};
    // The second press finds the dialog open and posts nothing, so the list below holds a single
    // set. Touch observers are unregistered before the dialog is announced, and closing mirrors
    // this by registering them last.
    scene->callMenuHandlerNamed("homePressed", nullptr);
    scene->callMenuHandlerNamed("homePressed", nullptr);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"unregisterObserverTouchableNode", "home.dialog",
                                                          "home.kitchen", "home.visualState3"}));
    EXPECT_EQ(scene->getLocationChangeSource(), "Map");
    recorder.clear();
    scene->callMenuHandlerNamed("homeLayerUnloaded", nullptr);
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"home.exit", "home.kitchen.exit", "registerObserverTouchableNode"}));
    EXPECT_FALSE(scene->isHomeDialogOpen());

    recorder.clear();
    scene->setVisualStateChanging(true);
    scene->callMenuHandlerNamed("homePressed", nullptr);
    // Cleared before the next press, so that the tutorial status is the one thing left that can
    // refuse it.
    scene->setVisualStateChanging(false);
    KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", "active", true);
    scene->callMenuHandlerNamed("homePressed", nullptr);  // the playground tutorial is due
    EXPECT_TRUE(recorder.names().empty());
}

TEST_F(NuzzlepodViewControllerDialogsTest, TheTutorialButtonStartsTheEditionsTutorialSceneAfterAMoment) {
    TestEdition* scene = showScene();
    Recorder recorder{"closeAllDialogs"};
    // With no scene named the press does nothing, not even closing the dialogs.
    scene->callMenuHandlerNamed("tutorialPressed", nullptr);
    EXPECT_EQ(recorder.count("closeAllDialogs"), 0u) << "no tutorial scene named";
    scene->setTutorialSceneName("Cover");
    scene->callMenuHandlerNamed("tutorialPressed", nullptr);
    EXPECT_EQ(recorder.count("closeAllDialogs"), 1u);
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("tutorialPlayedOnce"), "yes");
    // The dialogs close and the played mark is stored at once, but the tutorial scene takes over
    // between 0.2 and 0.4 seconds after the press.
    wait(0.2);
    EXPECT_EQ(runningScreen(), scene);
    wait(0.2);
    EXPECT_NE(dynamic_cast<NuzzlepodCoverViewController*>(runningScreen()), nullptr);
}

}  // namespace
