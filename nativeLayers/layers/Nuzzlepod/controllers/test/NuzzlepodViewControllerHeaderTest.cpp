/*
 * Covers the scene's header and tutorials: how stored status strings are read, when the playground
 * tutorial is due, how the header keeps the view fresh, and how menus and node notifications
 * behave. Tutorial progress is a string in the cloud store, which tests write directly and the
 * scene's setters change. Timing is checked by advancing the clock with wait() and asking the
 * scheduler which callbacks are still pending. Tests of timelines use a shown scene; those that
 * just query it are content with a created one.
 */
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using Scene = NuzzlepodViewController;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

void playgroundStatus(const std::string& value) {
    KZS::UserDataCloudAdapter::instance()->put("PlaygroundTutorialStatus", value, true);
}
std::string cloud(const std::string& key) { return KZS::UserDataCloudAdapter::instance()->get(key); }
// Asks for one callback of one scene, so a one-shot callback answers false once it has run.
bool scheduled(void (Scene::*member)(float), TestEdition* scene) {
    return engine::Director::getInstance()->getScheduler()->isScheduled(member, scene);
}

class NuzzlepodViewControllerHeaderTest : public PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        // One level below the 3 that the playground requires in the due test, so that tutorial
        // starts out not due.
        ON_CALL(model, getCurrentLevel()).WillByDefault(Return(2));
    }
};

TEST_F(NuzzlepodViewControllerHeaderTest, ThePlaygroundStatusReadsAsCompletedStartedAfterGameAndRunning) {
    struct Case {
        const char* status;
        bool completed, started, afterGame, running;
    };
    // An empty status counts as completed, just like "passed". Running holds for "started" and
    // "minigameplayed", the two states with a flag of their own, while "active" sets none of the
    // four.
    const Case cases[] = {
        {"", true, false, false, false},
        {"notstarted", false, false, false, false},
        {"started", false, true, false, true},
        {"active", false, false, false, false},
        {"minigameplayed", false, false, true, true},
        {"passed", true, false, false, false},
    };
    for (const Case& c : cases) {
        playgroundStatus(c.status);
        EXPECT_EQ(Scene::isPlaygroundTutorialCompleted(), c.completed) << c.status;
        EXPECT_EQ(Scene::isPlaygroundTutorialStarted(), c.started) << c.status;
        EXPECT_EQ(Scene::isPlaygroundTutorialAfterGame(), c.afterGame) << c.status;
        EXPECT_EQ(Scene::isPlaygroundTutorialRunning(), c.running) << c.status;
    }
    // Unlike the playground status, an empty pet tutorial status does not count as completed.
    KZS::UserDataCloudAdapter::instance()->put("PetTutorialStatus", "", true);
    EXPECT_FALSE(Scene::isPetTutorialCompleted()) << "only \"passed\" completes the pet tutorial";
    EXPECT_TRUE(Scene::isExtendedTutorialCompleted());
    Scene::setTapFirstTutorialActive();
    EXPECT_TRUE(Scene::isTapFirstTutorialActive());
    Scene::setTapFirstTutorialCompleted();
    EXPECT_TRUE(Scene::isTapFirstTutorialCompleted());
}

TEST_F(NuzzlepodViewControllerHeaderTest, ThePlaygroundTutorialIsDueFromTheRoomsOwnLevelUntilItPasses) {
    ON_CALL(model, getLocationRequiredLevel("playground")).WillByDefault(Return(3));
    TestEdition* scene = createScene();
    // Level 2 is under the required 3, so the tutorial is not due; at level 3 it is. Once "passed"
    // is stored it stays off, although the level still suffices.
    playgroundStatus("notstarted");
    EXPECT_FALSE(scene->timeForPlaygroundTutorial());
    ON_CALL(model, getCurrentLevel()).WillByDefault(Return(3));
    EXPECT_TRUE(scene->timeForPlaygroundTutorial());
    Recorder recorder{"playgroundTutorialCompleted"};
    scene->setPlaygroundTutorialCompleted();
    EXPECT_EQ(cloud("PlaygroundTutorialStatus"), "passed");
    EXPECT_EQ(recorder.count("playgroundTutorialCompleted"), 1u);
    EXPECT_FALSE(scene->timeForPlaygroundTutorial());
}

TEST_F(NuzzlepodViewControllerHeaderTest,
       TheHeaderRefreshesTheViewEverySecondAndItsEntryArmsTheFollowUpsOnce) {
    TestEdition* scene = showScene();
    EXPECT_EQ(scene->specialNodeUpdates, 1) << "the view updated as the header loaded";
    EXPECT_FALSE(scene->isInLocation());
    wait(0.5);  // the header's entry timeline ends
    EXPECT_TRUE(scene->isInLocation());
    // Scheduled when the entry timeline ends. Each has to run once and then leave the scheduler,
    // which the check after 1.1 s confirms.
    const std::vector<void (Scene::*)(float)> followUps = {
        &Scene::updateRewardButton, &Scene::updateAnnouncements, &Scene::updateDailyTasksButton,
        &Scene::updateMissionStackButton};
    for (auto followUp : followUps) EXPECT_TRUE(scheduled(followUp, scene));
    wait(1.1);
    for (auto followUp : followUps) EXPECT_FALSE(scheduled(followUp, scene)) << "each ran once";
    EXPECT_GE(scene->specialNodeUpdates, 2);
    // Counting starts from here, because the updates during entry are not exact. Three more
    // seconds must then add exactly three.
    const int updates = scene->specialNodeUpdates;
    wait(3.0);
    EXPECT_EQ(scene->specialNodeUpdates, updates + 3);

    // Makes sure the label existed, so that the null found below means cleared and not never set.
    ASSERT_NE(scene->getOutlet("_currencyLabel"), nullptr);
    scene->tryUnloadLayer(scene->getOutlet("_header")->getChildren()[0], "header");
    // These outlets point into the unloaded header. They must be null afterwards, or later code
    // would use nodes that are gone.
    for (const char* outlet : {"_levelLabel", "_currencyParent", "_xpInfluence", "_currencyInfluence",
                               "_gemsInfluence", "_currencyLabel", "_gemsLabel"}) {
        EXPECT_EQ(scene->getOutlet(outlet), nullptr) << outlet;
    }
    wait(2.0);
    EXPECT_EQ(scene->specialNodeUpdates, updates + 3) << "no refresh without a header";
}

TEST_F(NuzzlepodViewControllerHeaderTest, ThePlaygroundTutorialsButtonsShowTheToolsAndFinishTheTutorial) {
    // Written before the scene is shown, since the button loads this layer by its path.
    writeAsset(
        "ccb/CCBs/UI/UI_playgroundTools.ccbi",
        R"({"root": {"class": "KZSubLayer", "properties": [{"name": "$name", "type": "string", "value": "tools"}]}})");
    playgroundStatus("active");
    TestEdition* scene = showScene();
    Recorder recorder{"playgroundTutorial.tools", "playgroundTutorialCompleted"};
    KZS::NotificationCenter::sharedNotificationCenter()->post("playgroundTutorialShowTools.pressed", nullptr);
    engine::Node* blocker = scene->getOutlet("_touchBlocker");
    // The tools layer is placed inside the touch blocker, so the blocker's child count tells
    // whether it is open.
    EXPECT_EQ(blocker->getChildren().size(), 1u);
    EXPECT_TRUE(scene->isAnimationRunning("playgroundButtonsEnter"));
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"playgroundTutorial.tools"});

    // Switched on first, so that the hidden blocker at the end is a result of finishing the
    // tutorial.
    scene->activateTouchBlocker();
    KZS::NotificationCenter::sharedNotificationCenter()->post("playgroundTutorialFinal.pressed", nullptr);
    EXPECT_EQ(cloud("PlaygroundTutorialStatus"), "passed");
    EXPECT_EQ(cloud("gpgsStatus"), "gpgs1");
    EXPECT_EQ(recorder.count("playgroundTutorialCompleted"), 1u);
    // The layer is still there after 0.9 s and gone after 1.1 s, so its removal comes about a
    // second after the press.
    wait(0.9);
    EXPECT_EQ(blocker->getChildren().size(), 1u);
    wait(0.2);
    EXPECT_TRUE(blocker->getChildren().empty());
    EXPECT_FALSE(blocker->isVisible());
}

TEST_F(NuzzlepodViewControllerHeaderTest, TheDropDownTogglesItsTimelinesAndTheDebugButtonsFollowDebugMode) {
    TestEdition* scene = showScene();
    scene->callMenuHandlerNamed("dropDownPressed", nullptr);
    EXPECT_TRUE(scene->isAnimationRunning("dropDownMenuOn"));
    // The same handler alternates: the first press opens the menu, the second closes it.
    scene->callMenuHandlerNamed("dropDownPressed", nullptr);
    EXPECT_TRUE(scene->isAnimationRunning("dropDownMenuOff"));
    EXPECT_FALSE(scene->updateDebugButtons());
    EXPECT_FALSE(scene->getOutlet("_debugManager")->isVisible());
    debugMode(true);
    // The return value mirrors the visibility it has just set, so it changes after debug mode is
    // switched on.
    EXPECT_TRUE(scene->updateDebugButtons());
    EXPECT_TRUE(scene->getOutlet("_debugManager")->isVisible());
    EXPECT_TRUE(scene->isCheatMode());
}

TEST_F(NuzzlepodViewControllerHeaderTest, ANodeNotificationCopiesADictionaryButMarksADataPayloadItself) {
    TestEdition* scene = createScene();
    Recorder recorder{"sparkle"};
    engine::Dictionary* dictionary = engine::Dictionary::create();
    dictionary->setObject(engine::String::create("gold"), "colour");
    scene->notifySpecificNode(nullptr, "sparkle", dictionary);
    // The id went into a copy, so the caller can reuse its dictionary for another notification.
    EXPECT_EQ(dictionary->objectForKey("notificationId"), nullptr);
    // The cast picks the dictionary overload. A null dictionary is accepted, and the post still
    // carries its id.
    scene->notifySpecificNode(nullptr, "sparkle", static_cast<engine::Dictionary*>(nullptr));
    KZS::NotificationData data;
    data.dictionary = dictionary;
    // This overload writes into the payload's own dictionary, so the caller's object is changed
    // after the call.
    scene->notifySpecificNode(nullptr, "sparkle", data);
    EXPECT_EQ(dictionary->valueForKey("notificationId"), "sparkle") << "every later reader sees it";
    ASSERT_EQ(recorder.posts().size(), 3u);
    for (const auto& post : recorder.posts()) EXPECT_EQ(post.value("notificationId"), "sparkle");
    EXPECT_EQ(recorder.posts()[0].value("colour"), "gold");
}

TEST_F(NuzzlepodViewControllerHeaderTest, ItemNodesAndTheTapFirstTutorialAreFoundUnderTheView) {
    TestEdition* scene = createScene();
    EXPECT_NE(scene->getItemNodeById("towel", "tool"), nullptr);
    // Id and property name must both fit: towel is a tool, so asking for it as a category finds
    // nothing.
    EXPECT_EQ(scene->getItemNodeById("towel", "category"), nullptr);
    EXPECT_FALSE(scene->isTapFirstTutorialOnScreen());
    auto* marker = dynamic_cast<CCBDynamicProperties*>(
        KZLayer::getChildByProperty(scene->getView(), "tapFirstTutorialItem", "none"));
    ASSERT_NE(marker, nullptr);
    // The same node stays in place and just its value changes, so the value decides the answer,
    // not the presence of the marker.
    marker->setProperty("tapFirstTutorialItem", engine::String::create("tutorial"));
    EXPECT_TRUE(scene->isTapFirstTutorialOnScreen());
}

}  // namespace
