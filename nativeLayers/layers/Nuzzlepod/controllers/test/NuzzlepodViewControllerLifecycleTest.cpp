/*
 * Checks how the pet scene starts, leaves the stage, returns to the foreground and handles
 * touches, driving it with posted notifications, direct touch calls and simulated time. A test
 * takes a scene from showScene(), acts on it, moves the clock with wait() or steps(), then reads
 * recorded posts, log lines, scheduler state or the edition's counters. Several limits are checked
 * from both sides, so the waits have to change together with the scene's delays. The log record
 * and the back button state belong to singletons that outlive one scene.
 */
#include <string>
#include <vector>

#include "app/bridges/BackButtonHelper.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/Touch.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

void post(const std::string& name) {
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, nullptr);
}

class NuzzlepodViewControllerLifecycleTest : public PetSceneTest {
protected:
    // The same touch object goes into the began call and the later ended call, often with
    // simulated time between them, so it is held through keep(). The id is what tells two fingers
    // apart, as the position is the same for both.
    engine::Touch* finger(int id) {
        engine::Touch* touch = keep(engine::Touch::create());
        touch->setTouchInfo(id, 10, 10);
        return touch;
    }
    // Interval 0 and repeat 0 with a delay of 1 s make the hook fire once, about a second after
    // arming; a test therefore waits 1.1 s to see its effect.
    static void armIdleHook(TestEdition* scene) {
        engine::Director::getInstance()->getScheduler()->schedule(
            &NuzzlepodViewController::onIdleAfterMovingToLcoation, scene, 0, 0, 1.0f, false);
    }
    // Compares whole lines, not parts of them. The record is shared, so a line logged by an
    // earlier scene still matches until clear() is called.
    static bool loggedLine(const std::string& text) {
        for (const auto& line : KZS::DiagnosticsRecord::instance().logs()) {
            if (line.text == text) return true;
        }
        return false;
    }
};

TEST_F(NuzzlepodViewControllerLifecycleTest, EnteringAnnouncesTheRoomAndReadiesTheScene) {
    // Set before showScene(), because the reload happens during the entry and gmock needs the
    // expectation in place before the call.
    EXPECT_CALL(model, reloadSpots()).Times(1);
    Recorder recorder{"kitchen.showTitle", "kitchen.enter", "location.changeEnded"};
    TestEdition* scene = showScene();
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"kitchen.showTitle", "kitchen.enter"}));
    wait(0.8);  // 0.9 s after the entry
    EXPECT_EQ(recorder.count("location.changeEnded"), 0u);
    wait(0.2);
    EXPECT_EQ(recorder.count("location.changeEnded"), 1u);
    EXPECT_EQ(scene->changeEnds, 1) << "through the edition";

    engine::Node* blocker = scene->getOutlet("_touchBlocker");
    // The tag carries the opacity the blocker had on entry. Making the blocker transparent sets
    // its opacity to 0, so the old value has to be held elsewhere for the way back.
    EXPECT_EQ(blocker->getTag(), 153) << "its opacity kept";
    EXPECT_FALSE(blocker->isVisible());
    EXPECT_FALSE(scene->getOutlet("_loadingScreen")->isVisible());
    EXPECT_TRUE(scene->getOutlet("_character")->isVisible());
    EXPECT_TRUE(scene->isSceneReady());
    EXPECT_EQ(scene->playgroundTutorialRuns, 1);
    EXPECT_FALSE(scene->canRunPlaygroundTutorial()) << "an empty status counts as completed";
}

TEST_F(NuzzlepodViewControllerLifecycleTest, LeavingTheStageDropsTheObserversAndTimers) {
    TestEdition* scene = showScene();
    // The scene is still inspected after the director has replaced it, so it has to be held past
    // that point.
    keep(scene);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    steps(1);
    post("activateTouchBlocker");
    post("location.changeEnded");
    // Longer than the 1 s entry timer, so a timer that survived the exit would have raised
    // changeEnds by now.
    wait(1.5);
    EXPECT_FALSE(scene->getOutlet("_touchBlocker")->isVisible());
    EXPECT_EQ(scene->changeEnds, 0) << "neither the observer nor the 1 s timer";
}

TEST_F(NuzzlepodViewControllerLifecycleTest, TheForegroundPausesTheMusicOfASleepingPet) {
    for (bool sleeping : {false, true}) {
        // Without this, the closing "<--" line of the first pass would satisfy the check in the
        // second.
        KZS::DiagnosticsRecord::instance().clear();
        ON_CALL(model, isInSleepingMode()).WillByDefault(Return(sleeping));
        showScene();
        Recorder recorder{"closeIcloudInvitationDialog"};
        post("applicationWillEnterForeground");
        EXPECT_EQ(recorder.count("closeIcloudInvitationDialog"), 1u);
        EXPECT_EQ(loggedLine("NuzzlepodViewController::onEnterForeground pauseBackgroundMusic"), sleeping);
        EXPECT_TRUE(loggedLine("NuzzlepodViewController::onEnterForeground <--"));
        EXPECT_FALSE(loggedLine("NuzzlepodViewController::onEnterForeground pause MiniGame"));
    }
}

TEST_F(NuzzlepodViewControllerLifecycleTest,
       TheForegroundPausesARunningMiniGameUnlessItsVideoSentTheAppAway) {
    TestEdition* scene = showScene();
    BackButtonHelper::getInstance()->setBackButtonState(BackButtonHelper::MINI_GAME_RUNNING);
    auto pauseArmed = [scene] {
        return engine::Director::getInstance()->getScheduler()->isScheduled(
            &NuzzlepodViewController::onPauseMiniGamePressed, scene);
    };
    // The flag excuses one return only: the first foreground post uses it up and arms no pause,
    // and the second, with the flag not set again, arms it.
    scene->setIsWatchingRVInMinigame(true);
    post("applicationWillEnterForeground");
    EXPECT_FALSE(pauseArmed());
    post("applicationWillEnterForeground");
    EXPECT_TRUE(pauseArmed());
    EXPECT_TRUE(loggedLine("NuzzlepodViewController::onEnterForeground pause MiniGame"));
    wait(0.6);
    EXPECT_FALSE(pauseArmed()) << "run once";
    // Puts the shared helper back, so the running mini-game state does not reach the next test.
    BackButtonHelper::getInstance()->setStateScene();
}

TEST_F(NuzzlepodViewControllerLifecycleTest, AnAcceptedTapHoldsOffTheNextForAShortWhile) {
    struct Case {
        double after;  // seconds after the first tap
        bool accepted;
    };
    // The hold-off ends somewhere between these two times: a second tap after 0.1 s leaves the
    // count at 1, one after 0.2 s brings it to 2.
    const Case cases[] = {{0.1, false}, {0.2, true}};
    for (const Case& c : cases) {
        TestEdition* scene = showScene();
        Recorder recorder{"any.touchBegan"};
        engine::Touch* first = finger(1);
        scene->ccTouchBegan(first, nullptr);
        scene->ccTouchEnded(first, nullptr);
        EXPECT_TRUE(scene->isTouchBlocked());
        wait(c.after);
        engine::Touch* second = finger(2);
        scene->ccTouchBegan(second, nullptr);
        EXPECT_EQ(recorder.count("any.touchBegan"), c.accepted ? 2u : 1u) << c.after;
        scene->ccTouchEnded(second, nullptr);
    }
}

TEST_F(NuzzlepodViewControllerLifecycleTest, ARewardedVideoBlocksTouchesForTwoSeconds) {
    TestEdition* scene = showScene();
    post("rewardedAdShowExplicit");
    wait(1.9);
    EXPECT_TRUE(scene->isTouchBlocked());
    wait(0.2);
    EXPECT_FALSE(scene->isTouchBlocked());
}

TEST_F(NuzzlepodViewControllerLifecycleTest, OneFingerIsFollowedUnlessMultiTouchIsOn) {
    for (bool multiTouch : {false, true}) {
        TestEdition* scene = showScene();
        scene->setMultiTouchEnabled(multiTouch);
        Recorder recorder{"any.touchBegan", "any.touchEnded"};
        engine::Touch* first = finger(1);
        engine::Touch* second = finger(2);
        scene->ccTouchBegan(first, nullptr);
        // Outlasts the hold-off that follows an accepted touch, so the second finger is taken or
        // refused because of the multi-touch setting alone.
        wait(0.2);
        scene->ccTouchBegan(second, nullptr);
        scene->ccTouchEnded(second, nullptr);
        // Cancelling a finger that has already ended must not post a second "any.touchEnded"; the
        // expected list holds one at most.
        scene->ccTouchCancelled(second, nullptr);
        const std::vector<std::string> expected =
            multiTouch ? std::vector<std::string>{"any.touchBegan", "any.touchBegan", "any.touchEnded"}
                       : std::vector<std::string>{"any.touchBegan"};
        EXPECT_EQ(recorder.names(), expected) << multiTouch;
        // A negative idle time means a finger is down. With multi-touch on, the looser bound of 1
        // also admits a time counted from the second finger's lift.
        EXPECT_LT(scene->getIdleTime(), multiTouch ? 1.0f : 0.0f) << "the first finger is still down";
        scene->ccTouchEnded(first, nullptr);
        EXPECT_EQ(recorder.count("any.touchEnded"), multiTouch ? 2u : 1u);
    }
}

TEST_F(NuzzlepodViewControllerLifecycleTest, ASwallowedTouchEndsUnseenAndIdleTimeCountsFromTheLastLift) {
    TestEdition* scene = showScene();
    scene->setMultiTouchEnabled(true);
    Recorder recorder{"any.touchEnded"};
    engine::Touch* first = finger(1);
    scene->ccTouchBegan(first, nullptr);
    EXPECT_EQ(scene->getIdleTime(), -1.0f);
    scene->ccTouchEnded(first, nullptr);
    EXPECT_FLOAT_EQ(scene->getIdleTime(), 0.0f);
    engine::Touch* blocked = finger(2);
    // Falls within the hold-off of the first touch, so the second one is swallowed.
    wait(0.1);
    scene->ccTouchBegan(blocked, nullptr);
    wait(0.4);
    scene->ccTouchEnded(blocked, nullptr);
    EXPECT_EQ(recorder.count("any.touchEnded"), 1u) << "the blocked touch never began";
    // 0.1 s + 0.4 s since the first finger's lift. Had the swallowed touch restarted the count,
    // this would be close to 0.
    EXPECT_NEAR(scene->getIdleTime(), 0.5f, 1e-3);
}

TEST_F(NuzzlepodViewControllerLifecycleTest, TheTransparentBlockerRestoresTheOpacityOfTheEntry) {
    TestEdition* scene = showScene();
    engine::Node* blocker = scene->getOutlet("_touchBlocker");
    post("activateTouchBlocker");
    EXPECT_TRUE(blocker->isVisible());
    // While active, the blocker is flagged visible at full scale but has opacity 0; deactivating
    // it reverses all three values.
    EXPECT_EQ(blocker->getScaleX(), 1.0f);
    EXPECT_EQ(blocker->getOpacity(), 0);
    post("deactivateTouchBlocker");
    EXPECT_FALSE(blocker->isVisible());
    EXPECT_EQ(blocker->getScaleX(), 0.0f);
    EXPECT_EQ(blocker->getOpacity(), 153);

    blocker->addChild(engine::Node::create());
    scene->activateTouchBlocker();
    scene->cleanTouchBlocker(0);
    EXPECT_TRUE(blocker->getChildren().empty());
    EXPECT_FALSE(blocker->isVisible());
}

TEST_F(NuzzlepodViewControllerLifecycleTest, TheIdleHookAsksForHelpOutsideTheRestroomAndATouchCancelsIt) {
    TestEdition* scene = showScene();
    armIdleHook(scene);
    wait(1.1);
    EXPECT_EQ(scene->helps, 1);
    // Armed a second time and then cancelled by the touch, the hook leaves the count at the 1 from
    // the first run.
    armIdleHook(scene);
    scene->ccTouchBegan(finger(1), nullptr);
    wait(1.1);
    EXPECT_EQ(scene->helps, 1);
}

}  // namespace
