/*
 * Rubs a node with a simulated finger and checks when the distance travelled is announced and how
 * the touch ends. The fixture sends the finger through the controller's touch methods, which must
 * be called in the order began, moved, then ended or cancelled. The first move on the node only
 * sets a starting point, and later moves add to a distance that is compared with rubbingDistance.
 * A touch that has rubbed no longer counts as a press when it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/touch/Touch.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nodes/KZRubbableNode.h"
#include "nodes/test/NodeKitTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

// The belly, 400 x 400 at the origin, rubbed by a finger that the controller follows.
class RubbableNodeTest : public nodetest::NodeKitTest {
protected:
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        view = showEmptyView();
    }

    KZRubbableNode* belly(bool withDistance = true) {
        KZRubbableNode* node = KZRubbableNode::create();
        setText(node, "toolId", "belly");
        setText(node, "touchEndedNotification", "bellyReleased");
        // Has to be set before the node is placed, since a missing distance raises an alert that
        // one test expects.
        if (withDistance) node->setProperty("rubbingDistance", 100);
        place(node, view);
        node->setContentSize(engine::Size(400, 400));
        return node;
    }

    void touchDown(float x, float y) {
        // The touch is kept in finger so that later moves and the end act on the same object.
        finger = touchAt(x, y);
        controller->ccTouchBegan(finger, nullptr);
    }
    void moveTo(float x, float y) {
        moveTouch(finger, x, y);
        controller->ccTouchMoved(finger, nullptr);
    }

    KZLayer* view = nullptr;
    engine::Touch* finger = nullptr;
};

TEST_F(RubbableNodeTest, RubbedIsAnnouncedForEveryRubbingDistanceTravelled) {
    NotificationRecorder recorder{"belly.rubbed", "tool.rubbed", "self.rubbed"};
    belly();
    touchDown(50, 200);
    moveTo(50, 200);  // the swipe turns active: only the starting point
    // Ten steps of 30 points to the right, then two back: rubbed after the 4th and the
    // 8th, and the 60 points left at the 10th make the 12th rub again.
    const float xAfterStep[] = {80, 110, 140, 170, 200, 230, 260, 290, 320, 350, 320, 290};
    // The count starts again from zero at each rub and drops the excess: four steps give 120, a
    // rub, and the spare 20 is lost. If it were carried over, the second rub would come after step
    // 7 (20 + 90 = 110) instead of step 8. Direction does not matter, as steps 11 and 12 go back
    // and still add 30 each.
    const std::size_t rubsAfterStep[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3};
    for (int step = 0; step < 12; ++step) {
        moveTo(xAfterStep[step], 200);
        EXPECT_EQ(recorder.count("belly.rubbed"), rubsAfterStep[step]) << "after step " << step + 1;
    }
    // Three rubs with three notifications each.
    EXPECT_EQ(recorder.names().size(), 9u);
    EXPECT_EQ(recorder.count("self.rubbed"), 3u);
}

TEST_F(RubbableNodeTest, LeavingAndComingBackKeepsTheDistanceButRestartsThePath) {
    NotificationRecorder recorder{"belly.rubbed"};
    belly();
    touchDown(50, 200);
    moveTo(50, 200);
    moveTo(80, 200);
    moveTo(110, 200);  // 60 counted
    moveTo(600, 200);  // off the node
    // The jump from (600, 200) would be over 300 points and would rub at once if it were measured.
    moveTo(300, 300);  // back on: a new starting point, nothing counted
    moveTo(330, 300);
    EXPECT_EQ(recorder.count("belly.rubbed"), 0u);
    moveTo(360, 300);  // 60 + 30 + 30
    EXPECT_EQ(recorder.count("belly.rubbed"), 1u);
}

TEST_F(RubbableNodeTest, ATouchThatRubbedIsNoPress) {
    controller->addRecordingHandler("bellyPressed");
    NotificationRecorder recorder{"belly.pressed", "self.pressed", "bellyReleased", "belly.rubbed"};
    belly();
    touchDown(50, 200);
    // Six moves from x = 50 to x = 200: the first sets the start and the other five travel 150
    // points, enough for one rub at 120.
    for (float x = 50; x <= 200; x += 30) moveTo(x, 200);
    controller->ccTouchEnded(finger, nullptr);
    EXPECT_TRUE(controller->handlerCalls.empty());
    EXPECT_EQ(recorder.names(), (Names{"belly.rubbed", "bellyReleased"}));
}

TEST_F(RubbableNodeTest, ACancelledTouchWithoutRubbingCompletesAsAPress) {
    controller->addRecordingHandler("bellyPressed");
    belly();
    touchDown(50, 200);
    // Cancelling takes the same way out as ending, so with no rub before it the press handler
    // runs.
    controller->ccTouchCancelled(finger, nullptr);
    EXPECT_EQ(controller->handlerCalls, (Names{"bellyPressed <- belly"}));
}

TEST_F(RubbableNodeTest, WithoutRubbingDistanceEveryStepRubs) {
    NotificationRecorder recorder{"belly.rubbed"};
    belly(false);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].title, "Missing Property");
    EXPECT_EQ(alerts()[0].text, "rubbingDistance");
    // With no distance to reach, a move of a single point is enough: three moves give one start
    // and two rubs.
    touchDown(50, 200);
    moveTo(50, 200);
    moveTo(51, 200);
    moveTo(52, 200);
    EXPECT_EQ(recorder.count("belly.rubbed"), 2u);
}

}  // namespace
