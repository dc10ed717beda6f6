/*
 * Tests actions by running them on nodes of a live scene, advancing the director step by step and
 * checking the nodes' state. The expected numbers take a step to be a tenth of a second, so an
 * action of 0.3 seconds ends on the third. SetUp gives each test its own running scene with one
 * child, node. Callbacks made by markAt add a name and step number to marks, and comparing that
 * list checks both order and timing.
 */
#include <functional>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/Easing.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace {

// A node that says when it goes.
class WatchedNode : public Node {
public:
    explicit WatchedNode(bool* destroyed) : m_destroyed(destroyed) {}
    ~WatchedNode() override { *m_destroyed = true; }

private:
    // Belongs to the test and has to outlive the node, as the destructor writes through it.
    bool* m_destroyed;
};

// A reference-counted target for a member callback, so a test can read from its count whether the
// action still holds it.
class Counter : public Ref {
public:
    void count() { ++calls; }
    int calls = 0;
};

class ActionTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }

    // The steps (1-based) at which a mark was made.
    std::function<void()> markAt(const std::string& name) {
        // The frame total is read when the callback runs and does not yet include the step in
        // progress, hence the one added: a callback in the first step reads 0 and records 1. The
        // name is copied because the callback runs after markAt has returned.
        return
            [this, name] { marks.push_back(name + "@" + std::to_string(director()->getTotalFrames() + 1)); };
    }

    Scene* scene = nullptr;
    Node* node = nullptr;
    std::vector<std::string> marks;
};

TEST_F(ActionTest, IntervalActionsReachTheirEndValuesExactlyAtTheStepTheirTimeIsUp) {
    struct Case {
        const char* name;
        // A factory, so the action is made only when its case is reached.
        std::function<FiniteTimeAction*()> action;
        std::function<bool(Node*)> atEnd;
    };
    // End values follow from the start set in the loop: position (10, 20), scale 2, rotation 30,
    // opacity 100. MoveBy (0.7, 0.1) gives (10.7, 20.1), and ScaleBy 3 gives 6. From 30, the angle
    // 270 is 240 degrees forward or 120 back, and the rotation must still read 270. Comparisons
    // are exact, so an action that adds up rounded parts and stops close to its end fails.
    const Case cases[] = {
        {"MoveTo", [] { return MoveTo::create(0.3f, Vec2(100.3f, -7.1f)); },
         [](Node* n) { return n->getPosition() == Vec2(100.3f, -7.1f); }},
        {"MoveBy", [] { return MoveBy::create(0.3f, Vec2(0.7f, 0.1f)); },
         [](Node* n) { return n->getPosition() == Vec2(10.7f, 20.1f); }},
        {"JumpTo", [] { return JumpTo::create(0.3f, Vec2(33.3f, 3.3f), 50, 2); },
         [](Node* n) { return n->getPosition() == Vec2(33.3f, 3.3f); }},
        {"ScaleTo", [] { return ScaleTo::create(0.3f, 0.3f, 1.7f); },
         [](Node* n) { return n->getScaleX() == 0.3f && n->getScaleY() == 1.7f; }},
        {"ScaleBy", [] { return ScaleBy::create(0.3f, 3.0f); },
         [](Node* n) { return n->getScaleX() == 6.0f && n->getScaleY() == 6.0f; }},
        {"RotateTo the short way", [] { return RotateTo::create(0.3f, 270); },
         [](Node* n) { return n->getRotation() == 270; }},
        {"RotateBy", [] { return RotateBy::create(0.3f, -45.5f); },
         [](Node* n) { return n->getRotation() == 30 - 45.5f; }},
        {"FadeTo", [] { return FadeTo::create(0.3f, 77); }, [](Node* n) { return n->getOpacity() == 77; }},
        {"FadeOut", [] { return FadeOut::create(0.3f); }, [](Node* n) { return n->getOpacity() == 0; }},
        {"FadeIn", [] { return FadeIn::create(0.3f); }, [](Node* n) { return n->getOpacity() == 255; }},
        {"TintTo", [] { return TintTo::create(0.3f, 10, 200, 3); },
         [](Node* n) {
             return n->getColor() == Color3B{10, 200, 3};
         }},
    };
    for (const Case& c : cases) {
        Node* target = Node::create();
        scene->addChild(target);
        target->setPosition(10, 20);
        target->setScale(2);
        target->setRotation(30);
        target->setOpacity(100);
        target->runAction(c.action());
        // Two steps are 0.2 of 0.3 seconds, so the action must still be running and short of its
        // end; the third step must both set the end value and remove the action.
        steps(2);
        EXPECT_FALSE(c.atEnd(target)) << c.name << " ended early";
        EXPECT_EQ(target->getNumberOfRunningActions(), 1u) << c.name;
        steps(1);
        EXPECT_TRUE(c.atEnd(target)) << c.name << " did not end on its value";
        EXPECT_EQ(target->getNumberOfRunningActions(), 0u) << c.name << " still running";
    }
}

TEST_F(ActionTest, AMoveIsPartWayInBetween) {
    node->runAction(MoveTo::create(1.0f, Vec2(100, 0)));
    steps(4);
    // Four steps are 0.4 of the second, so 40 of the 100. The tolerance allows for rounding in the
    // summed step times.
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
}

TEST_F(ActionTest, ProgressToMovesAProgressTimersPercentage) {
    ProgressTimer* timer = ProgressTimer::create(Sprite::create());
    scene->addChild(timer);
    timer->setPercentage(20);
    timer->runAction(ProgressTo::create(0.4f, 60));
    steps(2);
    // Half the time gives half the way from 20 to 60. The end value below is compared exactly.
    EXPECT_NEAR(timer->getPercentage(), 40, 1e-3);
    steps(2);
    EXPECT_EQ(timer->getPercentage(), 60);
}

TEST_F(ActionTest, SequenceCallsBackAtTheStepEachTurnComes) {
    // Instant actions use no time: first runs in step 1, the 0.3 delay ends in step 3 where second
    // and third both run, and 0.2 more leads to step 5, where the node is hidden before fourth.
    // The closing nullptr is accepted but not needed, as the other sequences here show.
    node->runAction(Sequence::create(CallFunc::create(markAt("first")), DelayTime::create(0.3f),
                                     CallFunc::create(markAt("second")), CallFunc::create(markAt("third")),
                                     DelayTime::create(0.2f), Hide::create(),
                                     CallFunc::create(markAt("fourth")), nullptr));
    steps(10);
    EXPECT_EQ(marks, (std::vector<std::string>{"first@1", "second@3", "third@3", "fourth@5"}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnInstantActionRunsAtTheNextStep) {
    node->setVisible(false);
    node->runAction(Show::create());
    // Running the action changes nothing by itself; the step does.
    EXPECT_FALSE(node->isVisible());
    steps(1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, SpawnRunsSideBySideAndLastsAsLongAsTheLongest) {
    node->runAction(
        Sequence::create(Spawn::create(MoveTo::create(0.2f, Vec2(50, 50)), ScaleTo::create(0.4f, 3.0f),
                                       CallFunc::create(markAt("at once"))),
                         CallFunc::create(markAt("after"))));
    // After 0.2 seconds the move is done but the scale is only half way from 1 to 3. The sequence
    // must wait for the scale, which puts the last mark at step 4.
    steps(2);
    EXPECT_EQ(node->getPosition(), Vec2(50, 50));
    EXPECT_NE(node->getScale(), 3.0f);
    steps(2);
    EXPECT_EQ(node->getScale(), 3.0f);
    EXPECT_EQ(marks, (std::vector<std::string>{"at once@1", "after@4"}));
}

TEST_F(ActionTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    node->runAction(
        Repeat::create(Sequence::create(DelayTime::create(0.2f), CallFunc::create(markAt("tick"))), 3));
    // Three rounds of 0.2 seconds take six steps; the four steps left over would show an unwanted
    // fourth mark at step 8.
    steps(10);
    EXPECT_EQ(marks, (std::vector<std::string>{"tick@2", "tick@4", "tick@6"}));
}

TEST_F(ActionTest, RepeatForeverCarriesTimeBeyondARoundIntoTheNext) {
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.3f), CallFunc::create(markAt("tick")))));
    steps(9);
    EXPECT_EQ(marks, (std::vector<std::string>{"tick@3", "tick@6", "tick@9"}));
    marks.clear();
    // Nine steps were exactly three rounds, so this one long step starts on a fresh round. It
    // holds three rounds of 0.3 seconds and leaves 0.1, and all three callbacks must run within
    // it.
    director()->step(1.0f);  // three more rounds and a bit
    EXPECT_EQ(marks.size(), 3u);
    // Two steps add 0.2 to the 0.1 left over and complete a round. Had the rest been dropped, the
    // next mark would need a third step.
    steps(2);
    EXPECT_EQ(marks.size(), 4u) << "the bit carried over";
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, EasedActionsFollowTheirCurveAndEndExactly) {
    Node* easedIn = Node::create();
    Node* overshooting = Node::create();
    scene->addChild(easedIn);
    scene->addChild(overshooting);
    easedIn->runAction(EaseIn::create(MoveTo::create(1.0f, Vec2(100, 0)), 2));
    overshooting->runAction(EaseBackOut::create(MoveTo::create(1.0f, Vec2(100, 0))));
    steps(5);
    // At half time, a rate of 2 gives 0.5 squared, or 0.25 of the way.
    EXPECT_NEAR(easedIn->getPositionX(), 25, 1e-3);
    // Looks for the peak over steps 6 to 10, since the last position alone would not show that the
    // curve went past 100.
    float furthest = 0;
    for (int index = 0; index < 5; ++index) {
        steps(1);
        furthest = std::max(furthest, overshooting->getPositionX());
    }
    EXPECT_GT(furthest, 100) << "back-out overshoots";
    EXPECT_EQ(easedIn->getPositionX(), 100);
    EXPECT_EQ(overshooting->getPositionX(), 100);
}

TEST_F(ActionTest, EveryEaseCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the curves being numbered without gaps from Linear to BounceInOut; one placed
    // after BounceInOut would not be tested.
    for (int curve = static_cast<int>(EaseCurve::Linear); curve <= static_cast<int>(EaseCurve::BounceInOut);
         ++curve) {
        auto shape = static_cast<EaseCurve>(curve);
        EXPECT_EQ(ease(shape, 0, 2), 0) << "curve " << curve;
        EXPECT_EQ(ease(shape, 1, 2), 1) << "curve " << curve;
        // Catches a curve that reaches 1 only through a special case for the end and is still far
        // off just before it.
        EXPECT_NEAR(ease(shape, 0.999f, 2), 1, 0.05f) << "curve " << curve << " jumps at the end";
    }
    EXPECT_NEAR(ease(EaseCurve::InOut, 0.5f, 2), 0.5f, 1e-6);
    // Out with a rate of 2 is a square root, so 0.25 gives 0.5.
    EXPECT_NEAR(ease(EaseCurve::Out, 0.25f, 2), 0.5f, 1e-6);
}

TEST_F(ActionTest, EaseInOutOfASequenceKeepsItsCallbacksInOrder) {
    // The curve passes through 0.5 at half time, which is where the inner sequence ends its first
    // move, so the middle mark falls on step 5 as it would without easing.
    node->runAction(EaseInOut::create(
        Sequence::create(MoveTo::create(0.5f, Vec2(10, 0)), CallFunc::create(markAt("middle")),
                         MoveTo::create(0.5f, Vec2(20, 0)), CallFunc::create(markAt("end"))),
        2));
    steps(10);
    EXPECT_EQ(marks, (std::vector<std::string>{"middle@5", "end@10"}));
    EXPECT_EQ(node->getPositionX(), 20);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    Action* move = MoveTo::create(1.0f, Vec2(100, 0));
    move->setTag(7);
    Action* scale = ScaleTo::create(1.0f, 2);
    // Both actions share the tag, so the order in which they are run decides which one is found
    // first.
    scale->setTag(7);
    node->runAction(move);
    node->runAction(scale);
    node->runAction(RotateBy::create(1.0f, 90));
    EXPECT_EQ(node->getActionByTag(7), move);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), scale) << "only the first with the tag stops";
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The move and the scale were stopped before any step, so their values must be untouched,
    // while the untagged rotation runs to its end.
    steps(10);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    EXPECT_EQ(node->getScale(), 1);
    EXPECT_EQ(node->getRotation(), 90);
}

TEST_F(ActionTest, StoppingFromInsideACallbackEndsTheActionAtOnce) {
    Node* repeating = Node::create();
    scene->addChild(repeating);
    // All three callbacks are due in step 1. The second stops the sequence it is part of, so the
    // third must not run even though it needs no more time.
    node->runAction(Sequence::create(CallFunc::create(markAt("before")),
                                     CallFunc::create([this] { node->stopAllActions(); }),
                                     CallFunc::create(markAt("after"))));
    // Here the action stops itself in the first of three rounds, so a single mark shows that the
    // other two were dropped. The pointer is captured by value because it is a local variable.
    repeating->runAction(Repeat::create(CallFunc::create([repeating, this] {
                                            marks.push_back("repeat");
                                            repeating->stopAllActions();
                                        }),
                                        3));
    steps(5);
    EXPECT_EQ(marks, (std::vector<std::string>{"before@1", "repeat"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(repeating->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, BlinkGivesBackTheVisibilityItFound) {
    node->runAction(Blink::create(1.0f, 5));
    bool hidden = false;
    // Watches the first nine of ten steps, as the node need only be hidden at some point before
    // the blinking ends.
    for (int index = 0; index < 9; ++index) {
        steps(1);
        hidden = hidden || !node->isVisible();
    }
    EXPECT_TRUE(hidden);
    steps(1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, ActionsOfANodeThatIsNotRunningWaitForItToEnter) {
    Node* waiting = Node::create();
    waiting->runAction(MoveTo::create(0.2f, Vec2(5, 5)));
    // Longer than the move itself, so if time counted before the node entered the scene, the move
    // would already be over.
    steps(5);
    EXPECT_EQ(waiting->getPosition(), Vec2::ZERO);
    scene->addChild(waiting);
    steps(2);
    EXPECT_EQ(waiting->getPosition(), Vec2(5, 5));
}

TEST_F(ActionTest, AnActionRunFromATimerStartsWithTheNextStep) {
    // The timer fires in step 1. The delay of 0.1 must count from step 2 and end there; if the
    // action also received the time of the step that started it, the mark would be at 1.
    node->scheduleOnce(
        [this](float) {
            node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create(markAt("delayed"))));
        },
        0.1f, "start");
    steps(3);
    EXPECT_EQ(marks, std::vector<std::string>{"delayed@2"});
}

TEST_F(ActionTest, ActionsKeepTheirNodeAliveAndHoldStillWhileItIsDetached) {
    bool destroyed = false;
    Node* watched = new WatchedNode(&destroyed);
    scene->addChild(watched);
    // Gives up the reference that came with new, leaving the scene's as the one that keeps the
    // node.
    watched->release();
    watched->runAction(MoveTo::create(0.3f, Vec2(30, 0)));
    steps(1);
    // Without cleanup the action stays with the node, paused, and is then the one thing holding
    // it.
    watched->removeFromParentAndCleanup(false);
    steps(5);
    ASSERT_FALSE(destroyed) << "the action holds the node";
    // One step of three was made before the removal, so 10 of 30; the five steps since must add
    // nothing.
    EXPECT_FLOAT_EQ(watched->getPositionX(), 10);
    watched->stopAllActions();
    EXPECT_FALSE(destroyed) << "freed with the pool, not inside its own call";
    steps(1);
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionTest, RemoveSelfTakesTheNodeAwayAndItIsFreedWithThePool) {
    bool destroyed = false;
    Node* watched = new WatchedNode(&destroyed);
    scene->addChild(watched);
    // Leaves the node to the scene alone, so removing it from there is enough to have it freed.
    watched->release();
    watched->runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create()));
    steps(1);
    EXPECT_EQ(watched->getParent(), scene);
    steps(1);
    // The delay ends in this second step, and the node must be gone by the time the step returns,
    // so the pool is emptied as part of the step.
    EXPECT_TRUE(destroyed);
    // The child left is the node added in SetUp.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ActionTest, AMemberCallFuncHoldsItsTargetWhileItLives) {
    auto* counter = new Counter();
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create(counter, &Counter::count)));
    // One reference is the test's own from new, the other belongs to the action.
    EXPECT_EQ(counter->getReferenceCount(), 2u);
    steps(2);
    EXPECT_EQ(counter->calls, 1);
    // The finished sequence has been freed and has given its reference back, so the release below
    // is the one that destroys the counter.
    EXPECT_EQ(counter->getReferenceCount(), 1u);
    counter->release();
}

}  // namespace
