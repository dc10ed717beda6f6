/*
 * Plays small timelines on a real node tree and checks the node's position and rotation, the
 * callbacks sent and the completions reported. SetUp reads a two-timeline layout and puts its root
 * in the running scene; each test then starts, stops or resets a timeline through the manager and
 * advances time with steps. The expected numbers rest on a step of 0.1 s, so "move" shifts the
 * hero by 10 per step. The recorders collect in order, which lets a test check both what was
 * reported and how often.
 */
#include <memory>
#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "engine/audio/AudioEngine.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelineSoundPlayer.h"
#include "engine/test/EngineTest.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"

using namespace engine;
using namespace engine::layouttest;

namespace {

// Timelines "move" (hero from x 0 to 100 in 1 s, callback "moved" at 0.5, chained to
// "spin") and "spin" (rotation 0 to 90 in 0.5 s) on a running root.
class AnimationManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        notifications = std::make_unique<CcbNotificationRecorder>();  // after the director's reset
        load(R"([
          {"name": "move", "duration": 1, "chainedSequence": "spin",
           "tracks": [{"node": "hero", "property": "position",
                       "keyframes": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [100, 0]}]}],
           "callbacks": [{"time": 0.5, "name": "moved"}]},
          {"name": "spin", "duration": 0.5,
           "tracks": [{"node": "hero", "property": "rotation",
                       "keyframes": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]}]}])");
    }

    // Can be called again within a test: root, hero and manager then point to the new layout. A
    // failed ASSERT here returns from load only, not from the test that called it.
    void load(const std::string& sequences) {
        std::string text = R"({"root": {"class": "Node", "children": [{"class": "Node", "id": "hero"}]},
                               "sequences": )" +
                           sequences + "}";
        root = reader.readNodeGraphFromText(text, "ccb/Timelines.ccbi");
        ASSERT_NE(root, nullptr);
        hero = root->getChildren().at(0);
        manager = reader.getAnimationManager();
        manager->setDelegate(&delegate);
        // The first load starts a scene; a later one adds its root to the scene already running.
        Scene* scene = director()->getRunningScene();
        (scene ? scene : runScene())->addChild(root);
    }

    float heroX() const { return hero->getPositionX(); }

    LayoutReader reader{NodeLoaderLibrary::createWithEngineLoaders()};
    RecordingDelegate delegate;
    std::unique_ptr<CcbNotificationRecorder> notifications;
    // Borrowed pointers: the scene holds the root, the root holds the hero, and the reader holds
    // the manager.
    Node* root = nullptr;
    Node* hero = nullptr;
    AnimationManager* manager = nullptr;
};

TEST_F(AnimationManagerTest, RunningAgainStartsOverWithoutReportingTheFirstRun) {
    manager->runAnimationsForSequenceNamed("move");
    // Reaches 0.7 s, past the callback at 0.5 s but short of the end at 1 s.
    steps(7);
    ASSERT_EQ(notifications->ids.size(), 1u);

    EXPECT_TRUE(manager->runAnimationsForSequenceNamed("move"));
    EXPECT_FLOAT_EQ(heroX(), 0) << "the start values show at once";
    // Counted from the restart, these steps end "move" exactly once. The callback comes a second
    // time because the new run passes 0.5 s again.
    steps(10);

    EXPECT_EQ(delegate.completed, (std::vector<std::string>{"move"}));
    EXPECT_EQ(notifications->ids, (std::vector<std::string>{"moved", "moved"}));
    EXPECT_FLOAT_EQ(heroX(), 100);
}

TEST_F(AnimationManagerTest, AStoppedTimelineLeavesItsNodesAndReportsNothing) {
    manager->runAnimationsForSequenceNamed("move");
    // Stops at 0.3 s, where x is 30 and the callback at 0.5 s is not yet due; the ten steps that
    // follow would have passed both it and the end.
    steps(3);
    manager->stopAnimation();
    steps(10);

    EXPECT_EQ(manager->getRunningSequenceName(), "");
    EXPECT_NEAR(heroX(), 30, 1e-3);
    EXPECT_TRUE(delegate.completed.empty());
    EXPECT_TRUE(notifications->ids.empty());
}

TEST_F(AnimationManagerTest, TheChainedTimelineFollowsUnlessTheDelegateStartsAnother) {
    manager->runAnimationsForSequenceNamed("move");
    // 1 s for "move" plus 0.5 s for the chained "spin" is just enough to end both.
    steps(15);
    EXPECT_EQ(delegate.completed, (std::vector<std::string>{"move", "spin"}));
    EXPECT_FLOAT_EQ(hero->getRotation(), 90);

    struct Restarter : AnimationManagerDelegate {
        AnimationManager* manager;
        void completedAnimationSequenceNamed(const std::string& name) override {
            // Starting a timeline from within the completion report must win over the chain, so
            // after ten steps "move" is running again and not "spin".
            if (name == "move") manager->runAnimationsForSequenceNamed("move");
        }
    } restarter;
    restarter.manager = manager;
    manager->setDelegate(&restarter);
    manager->runAnimationsForSequenceNamed("move");
    steps(10);
    EXPECT_EQ(manager->getRunningSequenceName(), "move");
}

TEST_F(AnimationManagerTest, ACallbackThatStartsAnotherTimelineEndsTheStepOfTheFirst) {
    // Every notification starts "spin", so "moved" at 0.5 s interrupts "move" at x 50. The
    // remaining five steps are the 0.5 s that "spin" lasts, which is why only "spin" is reported
    // as completed.
    NotificationCenter::getInstance()->addObserver(
        this, [this](Ref*) { manager->runAnimationsForSequenceNamed("spin"); }, "CCBNotification");
    manager->runAnimationsForSequenceNamed("move");
    steps(10);
    // The observer captures this test object, so it is removed before the test ends.
    NotificationCenter::getInstance()->removeAllObservers(this);

    EXPECT_EQ(notifications->ids, (std::vector<std::string>{"moved"}));
    EXPECT_EQ(delegate.completed, (std::vector<std::string>{"spin"}));
    EXPECT_NEAR(heroX(), 50, 1e-3) << "\"move\" went no further";
}

TEST_F(AnimationManagerTest, ATweenMovesFromWhereTheNodeIsToTheTimelinesStart) {
    hero->setPosition(-100, 0);
    manager->runAnimationsForSequenceNamedTweenDuration("move", 0.5f);
    // 0.2 s of a 0.5 s tween is 0.4 of the way from -100 to 0, which is -60.
    steps(2);
    EXPECT_NEAR(heroX(), -60, 1e-3);
    // Now 1 s in: 0.5 s of tween, then 0.5 s of timeline. The callback's time counts from the
    // timeline's start, not the tween's, so it has only just come due.
    steps(8);
    EXPECT_NEAR(heroX(), 50, 1e-3) << "half the timeline after the tween";
    EXPECT_EQ(notifications->ids, (std::vector<std::string>{"moved"}));
    steps(5);
    EXPECT_EQ(delegate.completed, (std::vector<std::string>{"move"}));
}

TEST_F(AnimationManagerTest, ResetShowsTheStartOrEndOfATimelineAndStopsIt) {
    manager->runAnimationsForSequenceNamed("move");
    steps(3);

    // The flag chooses the end (true) or the start (false). Neither counts as completing the
    // timeline, which the steps at the end confirm.
    EXPECT_TRUE(manager->resetSequence("move", true));
    EXPECT_FLOAT_EQ(heroX(), 100);
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    EXPECT_TRUE(manager->resetSequence("move", false));
    EXPECT_FLOAT_EQ(heroX(), 0);
    EXPECT_FALSE(manager->resetSequence("fly", false));
    steps(10);
    EXPECT_TRUE(delegate.completed.empty());
}

TEST_F(AnimationManagerTest, AnUnknownTimelineIsRefusedWithAWarning) {
    EXPECT_FALSE(manager->runAnimationsForSequenceNamed("fly"));
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    EXPECT_FALSE(manager->hasSequence("fly"));
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining("no timeline named \"fly\""));
}

TEST_F(AnimationManagerTest, AManagerKeptAfterItsRootHasGoneHasNothingLeftToPlay) {
    manager->runAnimationsForSequenceNamed("move");
    steps(2);
    root->removeFromParent();  // the last hold on the root; the reader still holds the manager
    steps(10);

    EXPECT_TRUE(delegate.completed.empty());
    EXPECT_TRUE(notifications->ids.empty());
    EXPECT_EQ(manager->getRootNode(), nullptr);
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    // With the root gone, even a timeline name that was known before is refused.
    EXPECT_FALSE(manager->runAnimationsForSequenceNamed("move"));
    EXPECT_FALSE(manager->resetSequence("move", true));
}

TEST_F(AnimationManagerTest, SoundsGoToTheSoundPlayerSet) {
    struct RecordingPlayer : TimelineSoundPlayer {
        std::vector<std::string> played;
        void playTimelineSound(const std::string& file, float volume) override {
            played.push_back(file + " " + std::to_string(volume));
        }
    } player;
    // This timeline plays by itself, yet its sound at time 0 waits for the first step, so a player
    // set after loading still gets it.
    load(R"([{"name": "ding", "duration": 0, "autoPlay": true,
              "sounds": [{"time": 0, "file": "sounds/ding.mp3"}], "callbacks": [{"time": 0, "name": "dinged"}]}])");
    AnimationManager::setSoundPlayer(&player);
    steps(1);
    // The player is shared by all managers and this one is local to the test, so it must be unset
    // before it goes out of scope.
    AnimationManager::setSoundPlayer(nullptr);

    EXPECT_EQ(player.played, (std::vector<std::string>{"sounds/ding.mp3 1.000000"}))
        << "full volume by default";
    // The sound went to the player set and not to the audio engine as well.
    EXPECT_TRUE(AudioEngine::getInstance()->getRequests().empty());
    EXPECT_EQ(notifications->ids, (std::vector<std::string>{"dinged"}));
    EXPECT_EQ(delegate.completed, (std::vector<std::string>{"ding"}))
        << "a timeline of no length ends on its first step";
}

}  // namespace
