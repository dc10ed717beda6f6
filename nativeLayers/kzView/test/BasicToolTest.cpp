/*
 * Drives the tools of the kitchen scene with simulated touches and checks the notifications they
 * post, what the controller consumes and the lock of their group. The fixture loads the scene and
 * looks up the tools and targets; each test then presses, moves, releases or cancels, and advances
 * time with steps() where an effect is delayed. Recorders list just the names they were given, so
 * a name that stays out of the result proves that the event did not happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/kzView/KZBasicToolSprite.h"
#include "nativeLayers/kzView/KZLazyBasicToolSprite.h"
#include "nativeLayers/kzView/test/ToolTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

// The kitchen: milk (group "kitchenTools") for the mouth and the belly, and two lazy
// vegetables of one lazy group for the belly, which consumes on a tap.
class BasicTool : public tooltest::ToolTest {
protected:
    void SetUp() override {
        tooltest::ToolTest::SetUp();
        load("ccb/tools/kitchen.ccbi");
        milk = find<Nuzzlepod::KZBasicToolSprite>("toolId", "Milk");
        carrot = find<Nuzzlepod::KZLazyBasicToolSprite>("toolId", "Carrot");
        spoon = find<Nuzzlepod::KZLazyBasicToolSprite>("toolId", "Spoon");
        mouth = find("targetId", "mouth");
        belly = find("targetId", "belly");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use these pointers without checking them.
        ASSERT_TRUE(milk && carrot && spoon && mouth && belly);
    }

    void dragMilkOntoTheMouth() {
        touchDownOn(milk);
        moveOnto(mouth);
    }
    void tap(engine::Node* tool) {
        touchDownOn(tool);
        release();
        // Consumption comes some time after the release, so a tap is complete only once these
        // steps have run.
        steps(6);
    }
    // The lock is a console variable named after the group: 1 while a tool of the group is held, 0
    // when it is free.
    static float groupLock() { return KZS::CVarsContainer::instance()->get("kitchenTools"); }

    Nuzzlepod::KZBasicToolSprite* milk = nullptr;
    Nuzzlepod::KZLazyBasicToolSprite* carrot = nullptr;
    Nuzzlepod::KZLazyBasicToolSprite* spoon = nullptr;
    engine::Node* mouth = nullptr;
    engine::Node* belly = nullptr;
};

TEST_F(BasicTool, APetWithAFullNeedRejectsTheToolAndReleasesTheGroupAtOnce) {
    // Feeding the milk once beforehand brings the hunger need to 100 percent, the condition under
    // which the pet rejects the tool.
    ASSERT_TRUE(character().consumeTool("Milk", ConsumeNeedImmediateXpDeferred, 1));
    ASSERT_EQ(character().getNeedValueInPercents("Hunger"), 100);
    NotificationRecorder recorder{"tool.reject", "tool.visit", "tool.consumed"};
    dragMilkOntoTheMouth();
    EXPECT_EQ(recorder.names(), Names{"tool.reject"});
    // The finger is still down here, so the rejection itself has freed the group, not the release
    // below.
    EXPECT_EQ(groupLock(), 0.0f);
    release();
    steps(6);
    EXPECT_EQ(recorder.names(), Names{"tool.reject"}) << "a rejected tool is not consumed";
    EXPECT_TRUE(controller->consumed.empty());
}

TEST_F(BasicTool, TheGroupIsLockedWhileAToolIsHeldAndATutorialNeverRejects) {
    // The need is full as in the rejection test, but with the tutorial flag set the same drag ends
    // in a visit and a consumption.
    controller->tutorial = true;
    ASSERT_TRUE(character().consumeTool("Milk", ConsumeNeedImmediateXpDeferred, 1));
    NotificationRecorder recorder{"tool.reject", "tool.visit"};
    touchDownOn(milk);
    EXPECT_EQ(groupLock(), 1.0f);
    moveOnto(mouth);
    EXPECT_EQ(recorder.names(), Names{"tool.visit"});
    release();
    steps(6);
    EXPECT_EQ(controller->consumed, Names{"Milk x1"});
    EXPECT_EQ(groupLock(), 0.0f);
}

TEST_F(BasicTool, AMoveLockedGroupRefusesTheTouchAfterItWasAnnouncedAndTheExclusiveLockTaken) {
    milk->setProperty("isExclusiveDrag", true);
    // Setting the variable by hand stands for another tool of the group being held. The touch is
    // still announced and the milk reports itself locked, yet no pickup follows.
    KZS::CVarsContainer::instance()->set("kitchenTools", 1);
    NotificationRecorder recorder{"tool.touchBegan", "tool.toolpickedup"};
    touchDownOn(milk);
    EXPECT_EQ(recorder.names(), Names{"tool.touchBegan"});
    EXPECT_TRUE(milk->isLocked());
    moveOnto(mouth);
    EXPECT_EQ(recorder.names(), Names{"tool.touchBegan"}) << "the refused tool does not follow";
    release();
}

// A cancelled touch after a visit used to keep the group locked for good.
TEST_F(BasicTool, ACancelledTouchAfterAVisitConsumesNothingAndFreesTheGroup) {
    NotificationRecorder recorder{"tool.visit", "tool.idle", "tool.consumed"};
    dragMilkOntoTheMouth();
    // The cancel comes after the visit but before any consumption, so the steps that follow would
    // reveal a delayed one.
    cancel();
    steps(6);
    EXPECT_EQ(recorder.names(), (Names{"tool.visit", "tool.idle"}));
    EXPECT_TRUE(controller->consumed.empty());
    EXPECT_EQ(groupLock(), 0.0f);
    touchDownOn(milk);
    EXPECT_EQ(groupLock(), 1.0f) << "the milk can be picked up again";
}

TEST_F(BasicTool, AMissThatMeetsNoTargetIsDroppedBeforeTheMachineReportsIdle) {
    NotificationRecorder recorder{"tool.touchEnded", "tool.tooldropped", "tool.idle", "tool.enter"};
    touchDownOn(milk);
    // This point meets no target, which the absence of tool.enter from the recorded names
    // confirms.
    moveTo(700, 900);
    release();
    EXPECT_EQ(recorder.names(), (Names{"tool.touchEnded", "tool.tooldropped", "tool.idle"}));
}

// A target taken off the scene is never met again, though the pet's visual state stayed.
TEST_F(BasicTool, ATargetRemovedFromTheSceneIsPassedOver) {
    NotificationRecorder recorder{"tool.enter"};
    dragMilkOntoTheMouth();
    release();
    steps(8);
    // This reference is held until the end of the test, because mouth is still asked for
    // coordinates after it has left its parent.
    mouth->retain();
    mouth->removeFromParent();
    // The first drag has already entered the mouth; without clearing, its tool.enter would count
    // against the second drag.
    recorder.clear();
    touchDownOn(milk);
    moveTo(centreOf(milk).x, centreOf(milk).y);
    moveTo(centreOf(belly).x + 500, centreOf(belly).y + 500);
    const engine::Vec2 where = mouth->convertToWorldSpace(engine::Vec2(50, 30));
    moveTo(where.x, where.y);
    EXPECT_TRUE(recorder.names().empty());
    release();
    mouth->release();
}

TEST_F(BasicTool, LazyToolsOfOneGroupAreNotConsumedTwiceInARow) {
    struct Step {
        engine::Node* tool;
        const char* expected;  // what the controller consumed after the tap, "" for nothing
    };
    // The second carrot tap yields nothing because carrot was the last tool consumed. Once the
    // spoon has been consumed in between, the fourth tap takes the carrot again.
    const Step taps[] = {{carrot, "Carrot x1"}, {carrot, ""}, {spoon, "Spoon x1"}, {carrot, "Carrot x1"}};
    int index = 0;
    for (const Step& step : taps) {
        ++index;
        controller->consumed.clear();
        tap(step.tool);
        // The first character is tested, so "" gives an empty list rather than a list holding one
        // empty string.
        const Names expected = *step.expected ? Names{step.expected} : Names{};
        EXPECT_EQ(controller->consumed, expected) << "tap " << index;
    }
}

TEST_F(BasicTool, ALazyToolTappedOnIsDroppedThenConsumedAfterTheDelay) {
    NotificationRecorder recorder{"tool.tooldropped", "tool.idle", "Carrot.consumed"};
    touchDownOn(carrot);
    release();
    // Drop and idle are posted during the release itself, while the consumption needs the steps
    // below.
    EXPECT_EQ(recorder.names(), (Names{"tool.tooldropped", "tool.idle"}));
    steps(6);
    EXPECT_EQ(recorder.names(), (Names{"tool.tooldropped", "tool.idle", "Carrot.consumed"}));
}

// The meter a tool carries plays its fill on every visit.
TEST_F(BasicTool, AVisitAnimatesTheToolsOwnProgressBar) {
    KZProgressBar* meter = KZProgressBar::create();
    meter->addChild(engine::Sprite::create());
    // 80 is the value the fill has to reach: the visit restarts the display at 0, and six steps
    // later it shows 80 again.
    meter->setPercentage(80, 0);
    milk->addChild(meter);
    dragMilkOntoTheMouth();
    EXPECT_EQ(meter->getDisplayedPercentage(), 0.0f) << "the fill starts from empty";
    steps(6);
    EXPECT_FLOAT_EQ(meter->getDisplayedPercentage(), 80.0f);
    release();
}

}  // namespace
