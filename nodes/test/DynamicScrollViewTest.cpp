/*
 * Checks a scroll view that fills its window with copies of one element layout. Each test starts
 * from a sample mission list; loading is asked for first and a step then lets the copies reach the
 * stage, so the tests call steps(1) before looking for them there. Clearing and scrolling are also
 * tried while a load or a press is still in progress.
 */
#include <gtest/gtest.h>

#include "engine/base/String.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nodes/DynamicScrollView.h"
#include "nodes/test/NodeKitTest.h"

namespace {

class DynamicScrollViewTest : public nodetest::NodeKitTest {
protected:
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        useSampleAssets();
        ASSERT_TRUE(controller->initWithCcbNamed("ccb/MissionList.ccbi"));
        view = show(controller->getView());
        missions = dynamic_cast<DynamicScrollView*>(KZLayer::getChildByProperty(view, "name", "missions"));
        // A failed ASSERT here keeps GoogleTest from running the test body, so the tests can use
        // missions unchecked.
        ASSERT_NE(missions, nullptr);
        window = KZLayer::getChildByProperty(view, "poolWindow", "dialogPool");
    }

    KZLayer* view = nullptr;
    DynamicScrollView* missions = nullptr;
    engine::Node* window = nullptr;
};

TEST_F(DynamicScrollViewTest, CopiesStackDownFromTheTopOfTheGrownWindow) {
    missions->dynamicDialogLoader(3, "mission");
    steps(1);
    ASSERT_EQ(missions->getNumberOfElements(), 3);
    // Three copies of 100 make 300; the window was 250 high before, so its y becomes 250 - 300 =
    // -50.
    EXPECT_EQ(window->getContentSize().height, 300);
    EXPECT_EQ(window->getPositionY(), -50) << "the window moves down by its growth past the view";
    const float heights[] = {300, 200, 100};
    for (int index = 0; index < 3; ++index) {
        engine::Node* element = missions->getObjectAtIndex(index);
        // Names count from 1 and indexes from 0.
        const std::string name = "mission" + std::to_string(index + 1);
        EXPECT_EQ(element->getPositionY(), heights[index]) << name;
        EXPECT_EQ(missions->getLayer(name), element);
        EXPECT_EQ(dynamic_cast<CCBDynamicProperties*>(element)->getStringProperty("missionId"), name);
        EXPECT_NE(element->getParent(), nullptr) << name << " is on stage";
    }
    EXPECT_EQ(missions->getObjectAtIndex(-1), nullptr);
    EXPECT_EQ(missions->getObjectAtIndex(3), nullptr);

    missions->clear();
    EXPECT_EQ(missions->getNumberOfElements(), 0);
    EXPECT_EQ(missions->getLayer("mission2"), nullptr);
    EXPECT_EQ(window->getContentSize().height, 0);
    // The list is empty at once, but the copies are looked for on stage only after a step.
    steps(1);
    EXPECT_EQ(KZLayer::getChildByProperty(view, "toolId", "missionButton"), nullptr)
        << "the copies are unloaded";
}

TEST_F(DynamicScrollViewTest, ClearingBeforeTheFirstCopyIsAttachedLeavesNoneBehind) {
    missions->dynamicDialogLoader(2, "mission");
    // No step runs in between, so the copies are still waiting, and the step that follows must not
    // attach them.
    missions->clear();
    steps(1);
    EXPECT_EQ(KZLayer::getChildByProperty(view, "toolId", "missionButton"), nullptr);
}

TEST_F(DynamicScrollViewTest, AMissingElementFileLoadsNothing) {
    auto* placeholder = dynamic_cast<CCBDynamicProperties*>(
        KZLayer::getChildByProperty(view, "poolPlaceholder", "dialogPool"));
    placeholder->setProperty("loadDirectory", engine::String::create("ccb/NoSuchElement.ccbi"));
    missions->dynamicDialogLoader(3, "mission");
    EXPECT_EQ(missions->getNumberOfElements(), 0);
    // The window keeps its starting height, as there was nothing to stack.
    EXPECT_EQ(window->getContentSize().height, 250);
}

TEST_F(DynamicScrollViewTest, AnyScrollWithdrawsThePressInProgress) {
    missions->dynamicDialogLoader(3, "mission");
    steps(1);
    KZS::testing::NotificationRecorder recorder{"missionButton.pressed"};
    engine::Node* button =
        KZLayer::getChildByProperty(missions->getLayer("mission3"), "toolId", "missionButton");
    const engine::Vec2 centre = button->convertToWorldSpace(engine::Vec2(100, 50));
    engine::Touch* touch = touchAt(centre.x, centre.y);
    controller->ccTouchBegan(touch, nullptr);
    // The touch ends where it began, so only this one-point scroll can keep the press from
    // counting.
    missions->setContentOffset(missions->getContentOffset() + engine::Vec2(0, 1));
    controller->ccTouchEnded(touch, nullptr);
    EXPECT_EQ(recorder.count("missionButton.pressed"), 0u);
    tap(button);
    EXPECT_EQ(recorder.count("missionButton.pressed"), 1u) << "the next plain tap presses";
}

}  // namespace
