/*
 * Drives tutorial steps tick by tick against a fake controller and checks which timelines they
 * start, and when. A test fills the fixture's stage, hands it to a step with prepare, then calls
 * tick, onEvent or onExit and reads what the controller recorded. The fake plays nothing, so the
 * order and number of names in its list are the evidence. Destruction of a step and the blink need
 * no stage: the first is watched through the notification center, the second runs on real nodes in
 * a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStateController.h"
#include "nodes/KZNode.h"

namespace {

// Knows the timelines it is told of and keeps every one it is asked to run.
class FakeTutorialController : public TutorialStateController {
public:
    bool hasAnimation(const std::string& name) override { return known.count(name) > 0; }
    void runAnimation(const std::string& name, engine::Node*, bool) override { ran.push_back(name); }
    // The null return stands for a layer that is not loaded; the name is recorded first, so a test
    // can still prove the lookup took place.
    KZCCBAnimationManager* getAnimationManager(const std::string& layerName) override {
        managersAsked.push_back(layerName);
        return nullptr;
    }

    std::set<std::string> known;
    std::vector<std::string> ran;
    std::vector<std::string> managersAsked;
};

// A repeateEvery of 0 makes a timeline that plays once.
OndiTutorialStageFile::TutorialAnimation animation(const char* name, float startAt, float repeateEvery) {
    OndiTutorialStageFile::TutorialAnimation record;
    record.name = name;
    record.startAt = startAt;
    record.repeateEvery = repeateEvery;
    return record;
}

// The ticks (counted from 0) on which each timeline played.
std::map<std::string, std::vector<int>> ticksPlayed(ITutorialState& step, FakeTutorialController& controller,
                                                    int ticks) {
    std::map<std::string, std::vector<int>> played;
    for (int tick = 0; tick < ticks; ++tick) {
        // The list keeps growing over the whole test, so the names added from this index on are
        // the ones this tick started.
        const std::size_t before = controller.ran.size();
        step.tick();
        for (std::size_t index = before; index < controller.ran.size(); ++index)
            played[controller.ran[index]].push_back(tick);
    }
    return played;
}

class TutorialStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "leave", "e1" and "e2" are not in this set, yet the tests expect them to run: exit and
        // event timelines do not depend on hasAnimation, while timed ones do.
        controller.known = {"once", "late", "every2", "quarter", "never"};
        stage.stageName = "wellcom";
    }

    // Steps get a pointer to this controller; as a fixture member it outlives the steps, which are
    // locals of the test bodies.
    FakeTutorialController controller;
    OndiTutorialStageFile::StageConfig stage;
};

// The step's clock is a float gaining 0.1 a tick: tick 10 sees 1.0000001, tick 30 2.9999993
// and tick 50 4.9999976, so repeats due at 3 and 5 play one tick late.
TEST_F(TutorialStateTest, TimedAnimationsPlayOnTheTicksTheirSinglePrecisionTimesReach) {
    // "every2" is due at 1, 3 and 5. "quarter" is due at 0.25, between two ticks, so it waits for
    // tick 3, where the clock reads about 0.3.
    stage.animations = {animation("once", 0, 0), animation("quarter", 0.25f, 0), animation("every2", 1, 2),
                        animation("late", 9, 0)};
    ITutorialState step;
    step.prepare(&controller, stage);
    const auto played = ticksPlayed(step, controller, 60);
    EXPECT_EQ((std::vector<int>{0}), played.at("once"));
    EXPECT_EQ((std::vector<int>{3}), played.at("quarter"));
    EXPECT_EQ((std::vector<int>{10, 31, 51}), played.at("every2"));
    // Sixty ticks bring the clock only to about 5.9, short of 9. A timeline that never ran has no
    // key, so at() would throw here.
    EXPECT_EQ(0u, played.count("late"));
}

TEST_F(TutorialStateTest, AnUnknownTimelineCountsAsPlayedAndIsOnlyTraced) {
    stage.animations = {animation("missing", 0, 0), animation("once", 0, 0)};
    ITutorialState step;
    step.prepare(&controller, stage);
    step.tick();
    step.tick();
    EXPECT_EQ((std::vector<std::string>{"once"}), controller.ran);
    const auto& logs = KZS::DiagnosticsRecord::instance().logs();
    EXPECT_EQ(1, std::count_if(logs.begin(), logs.end(),
                               [](const KZS::DiagnosticsRecord::LogLine& line) {
                                   // The newline closes the name, so a longer name beginning with
                                   // "missing" would not match.
                                   return line.text.find("running animation missing\n") != std::string::npos;
                               }))
        << "counted as played, not tried again";
}

// A step object whose stage begins again keeps its clock; its entries start over.
TEST_F(TutorialStateTest, ReEnteringTheSameStepObjectKeepsItsClockAndCatchesUp) {
    stage.animations = {animation("once", 0.5f, 0), animation("every2", 0, 0.5f)};
    stage.leaveAnimations = {animation("leave", 0, 0)};
    ITutorialState step;
    step.prepare(&controller, stage);
    ticksPlayed(step, controller, 20);
    step.onExit();
    EXPECT_EQ(1, std::count(controller.ran.begin(), controller.ran.end(), "leave"));

    // Without this the "leave" of the first exit would still be counted at the end, where 0 is
    // expected.
    controller.ran.clear();
    step.prepare(&controller, stage);
    EXPECT_FLOAT_EQ(2.0f, step.elapsed());
    const auto played = ticksPlayed(step, controller, 3);
    EXPECT_EQ((std::vector<int>{0}), played.at("once"));
    // Due at 0, 0.5, 1, 1.5 and 2 already: one a tick until the due times pass the clock.
    EXPECT_EQ((std::vector<int>{0, 1, 2}), played.at("every2"));
    // Preparing the stage again does not rearm the leave timelines: a second exit of the same
    // object plays none.
    step.onExit();
    EXPECT_EQ(0, std::count(controller.ran.begin(), controller.ran.end(), "leave"));
}

// A step that ends its stage in onTick still plays what is due in that tick.
TEST_F(TutorialStateTest, AnimationsDueInTheEndingTickStillPlay) {
    struct EndingStep : ITutorialState {
        void onTick() override {
            // 0.15 lies halfway between two clock values, so rounding cannot move the tick in
            // which the step ends.
            if (elapsed() > 0.15f) {
                onExit();
                ended = true;
            }
        }
        bool ended = false;
    } step;
    stage.animations = {animation("every2", 0.2f, 0)};
    step.prepare(&controller, stage);
    ticksPlayed(step, controller, 3);
    EXPECT_TRUE(step.ended);
    EXPECT_EQ((std::vector<std::string>{"every2"}), controller.ran);
}

TEST_F(TutorialStateTest, EventAnimationsPlayOnlyWhenAsked) {
    // The 5 s start of "e2" has no effect here: each event plays the whole list at once and in
    // order, and a second event plays it again.
    stage.eventsAnimations = {animation("e1", 0, 0), animation("e2", 5, 0)};
    ITutorialState step;
    step.prepare(&controller, stage);
    step.tick();
    EXPECT_TRUE(controller.ran.empty());
    step.onEvent();
    step.onEvent();
    EXPECT_EQ((std::vector<std::string>{"e1", "e2", "e1", "e2"}), controller.ran);
}

TEST_F(TutorialStateTest, StoppingATimelineOfALayerThatIsNotLoadedDoesNothing) {
    ITutorialState step;
    step.prepare(&controller, stage);
    step.stopAnimation("kitchenHelp", "KitchenHelpBottle");
    EXPECT_EQ((std::vector<std::string>{"kitchenHelp"}), controller.managersAsked);
}

TEST_F(TutorialStateTest, DestroyingAStepDropsEveryObservationItMade) {
    int heard = 0;
    {
        // The inner block destroys the step before the second post, while heard, captured by
        // reference, is still alive. The first post shows that the observer did work.
        ITutorialState step;
        KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
            "hungerFull", &step, [&heard](const std::string&, const KZS::NotificationData&) { ++heard; });
        KZS::NotificationCenter::sharedNotificationCenter()->post("hungerFull", nullptr);
    }
    KZS::NotificationCenter::sharedNotificationCenter()->post("hungerFull", nullptr);
    EXPECT_EQ(1, heard);
}

using TutorialBlinkTest = scenetest::SceneTest;

// The subtree blinks for 0.6 x 3 + 0.3 s and only nodes that had touch lose it meanwhile.
TEST_F(TutorialBlinkTest, BlinkingTakesTouchAwayForItsTimeAndEndsOpaque) {
    KZNode* root = KZNode::create();
    KZNode* button = KZNode::create();
    KZNode* locked = KZNode::create();
    engine::Sprite* picture = engine::Sprite::create();
    root->addChild(button);
    root->addChild(locked);
    button->addChild(picture);
    root->setProperty("isTouchEnabled", true);
    button->setProperty("isTouchEnabled", true);
    // This node guards against giving touch back to everything: it had none before the blink and
    // must have none after it.
    locked->setProperty("isTouchEnabled", false);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root);
    engine::Director::getInstance()->runWithScene(scene);

    ITutorialState step;
    step.runFadeInOutAnimation(root, 0);
    steps(1);
    EXPECT_FALSE(root->getBoolProperty("isTouchEnabled"));
    EXPECT_FALSE(button->getBoolProperty("isTouchEnabled"));
    // The blink lasts 2.1 s. After 20 steps touch is still off and after 22 it is back, which fits
    // a step of 0.1 s.
    steps(19);
    EXPECT_FALSE(root->getBoolProperty("isTouchEnabled"));
    steps(2);
    for (engine::Node* node : std::vector<engine::Node*>{root, button, locked, picture})
        EXPECT_EQ(255, node->getOpacity());
    EXPECT_TRUE(root->getBoolProperty("isTouchEnabled"));
    EXPECT_TRUE(button->getBoolProperty("isTouchEnabled"));
    EXPECT_FALSE(locked->getBoolProperty("isTouchEnabled"));
    // A null node has to be accepted; the check is simply that the call returns.
    step.runFadeInOutAnimation(nullptr, 2);
}

}  // namespace
