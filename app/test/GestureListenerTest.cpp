/*
 * Drives a GestureListener by hand, in the order start, reports, end, and reads the outcome from
 * one node inside a 200 x 200 parent. The same node is wrapped twice, as a view and as an object,
 * because the two follow different rules for scale, rotation and pan. Whether a gesture is running
 * and whether gestures are ignored is static state shared by all listeners.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/gestures/GestureListener.h"
#include "engine/actions/DelayTime.h"
#include "engine/nodes/Node.h"

namespace {

using qxServices::GestureListener;

// Drives one node, as a view (no gesture object) or as an object; keeps any position it is given.
class NodeListener : public GestureListener {
public:
    NodeListener(engine::Node* node, bool asObject) : m_node(node), m_asObject(asObject) {
        m_minScale = 0.5f;
        m_maxScale = 2.0f;
        m_activeRect = engine::Rect();
    }
    using GestureListener::calculatePos;
    engine::Node* getGestureNode() override { return m_node; }
    engine::Ref* getGestureObject() override { return m_asObject ? m_node : nullptr; }
    // Returning the position as given takes the bounds out of the view tests. This override would
    // hide the base's overload for a single value, which the using-declaration keeps callable.
    engine::Vec2 calculatePos(engine::Node*, float x, float y, float&) override { return engine::Vec2(x, y); }
    void setMaxScale(float scale) { m_maxScale = scale; }

private:
    engine::Node* m_node;
    bool m_asObject;
};

class GestureListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent->setContentSize(engine::Size(200, 200));
        parent->addChild(node);
        node->setPosition(50, 50);
    }
    void TearDown() override {
        // The flag is static and would otherwise carry over into later tests.
        GestureListener::setIgnoreGestures(false);
        parent->release();
    }

    // Holds the reference that came with `new`, which TearDown gives back. `node` has to be
    // declared before the two listeners, whose initialisers read it.
    engine::Node* parent = new engine::Node();
    engine::Node* node = engine::Node::create();
    NodeListener view{node, false};
    NodeListener object{node, true};
};

TEST_F(GestureListenerTest, CalculatePosHoldsAValueInsideItsBand) {
    struct Case {
        float value, expected, edge;
    };
    // With 100 and 20 the upper bound is 100 - 20 = 80 and the lower one -100 - 20 = -120. The
    // sign of the edge points back into the band: 90 is held at 80 with -1.
    for (const Case& c : {Case{50, 50, 0}, Case{90, 80, -1}, Case{-130, -120, 1}}) {
        float edge = 0;
        EXPECT_EQ(view.calculatePos(c.value, 100, 20, edge), c.expected) << "value " << c.value;
        EXPECT_EQ(edge, c.edge) << "value " << c.value;
    }
}

TEST_F(GestureListenerTest, CalculateMovingByGrowsWithTheFasterVelocity) {
    engine::Vec2 moved = view.calculateMovingBy(2000, 1000, 0, 0, 3, 4);

    // Both axes share the factor 50 * 4 / 6, about 33.3, although the velocities differ: 3 becomes
    // 100 and 4 about 133.3.
    EXPECT_FLOAT_EQ(moved.x, 3 * 50 * 4.0f / 6);
    EXPECT_FLOAT_EQ(moved.y, 4 * 50 * 4.0f / 6);
}

TEST_F(GestureListenerTest, APinchStepOutsideTheBandOrTheLimitsIsIgnored) {
    struct Case {
        float scale, expected;
    };
    // 1.35 and 0.65 lie within the limits of 0.5 and 2, so it is the band for a single step that
    // refuses them.
    for (const Case& c :
         {Case{1.2f, 1.2f}, Case{0.75f, 0.75f}, Case{1.35f, 1}, Case{0.65f, 1}, Case{-1, 1}}) {
        // Puts the scale back so that an accepted case does not carry into the next.
        node->setScale(1);
        object.pinchGestureStarted();
        object.onPinch(1, 0, c.scale, 0, 0);
        EXPECT_FLOAT_EQ(node->getScaleX(), c.expected) << "scale " << c.scale;
    }
    node->setScale(1);
    object.setMaxScale(1.1f);
    // The same 1.2 was accepted in the loop, so only the lowered maximum can refuse it.
    object.onPinch(1, 0, 1.2f, 0, 0);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1) << "above the maximum";
}

TEST_F(GestureListenerTest, APinchedViewNeverShrinksBelowOneAndKeepsThePinchPoint) {
    node->setPosition(0, 0);
    view.pinchGestureStarted();

    // 0.8 is above the minimum of 0.5 set for the listener; the floor of 1 is a view's own rule.
    view.onPinch(1, 0, 0.8f, 100, 50);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1);

    view.onPinch(1, 0, 1.2f, 100, 50);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.2f);
    // Growth alone would carry the point (100, 50) to (120, 60), so the node must also have moved
    // to keep it in place.
    engine::Vec2 pinchPoint = node->convertToWorldSpace(engine::Vec2(100, 50));
    EXPECT_NEAR(pinchPoint.x, 100, 1e-3);
    EXPECT_NEAR(pinchPoint.y, 50, 1e-3);
}

TEST_F(GestureListenerTest, RotationTurnsAnObjectFromItsStartByTheAngle) {
    node->setRotation(10);
    object.rotateGestureStarted();
    view.onRotation(4, 1, 0);
    EXPECT_FLOAT_EQ(node->getRotation(), 10) << "a view does not rotate";

    // The angle comes in radians and the node turns in degrees: 10 + 90 = 100.
    object.onRotation(4, static_cast<float>(M_PI / 2), 0);
    EXPECT_FLOAT_EQ(node->getRotation(), 100);
}

TEST_F(GestureListenerTest, APannedObjectStaysInItsParent) {
    object.panGestureStarted();

    // x is added and y subtracted: 50 + 20 = 70 and 50 - 10 = 40.
    object.onPan(3, 20, 10, 0, 0);
    EXPECT_EQ(node->getPosition(), engine::Vec2(70, 40));
    // 50 + 500 is past the parent's width of 200. The node keeps its last position and is not
    // moved to the border.
    object.onPan(3, 500, 0, 0, 0);
    EXPECT_EQ(node->getPosition(), engine::Vec2(70, 40)) << "outside the parent";
    // Measured from the start, (0, 0) would send the node back to (50, 50), so such a report is
    // dropped.
    object.onPan(3, 0, 0, 0, 0);
    EXPECT_EQ(node->getPosition(), engine::Vec2(70, 40)) << "a pan of (0, 0)";
}

TEST_F(GestureListenerTest, APannedViewMovesByEachReportsChange) {
    view.panGestureStarted();

    view.onPan(3, 20, 10, 0, 0);
    // Reports hold the total since the start, so this one adds only 30 - 20 = 10 in x and nothing
    // in y. The (0, 0) after it is dropped and does not undo the move.
    view.onPan(3, 30, 10, 0, 0);
    view.onPan(3, 0, 0, 0, 0);

    EXPECT_EQ(node->getPosition(), engine::Vec2(80, 40));
}

TEST_F(GestureListenerTest, AGestureStartStopsTheNodesGestureActionAndCountsOnlyWithANode) {
    // The delay lasts 5 seconds and no time passes here, so only the gesture start can have
    // removed it.
    engine::Action* motion = engine::DelayTime::create(5);
    motion->setTag(GestureListener::kGestureActionTag);
    node->runAction(motion);

    view.pinchGestureStarted();
    EXPECT_EQ(node->getActionByTag(GestureListener::kGestureActionTag), nullptr);
    EXPECT_TRUE(GestureListener::isGestureStarted());
    view.gestureEnded(GestureListener::Pinch);
    EXPECT_FALSE(GestureListener::isGestureStarted());

    // Without a node the start is not recorded, so no gestureEnded is needed to balance it.
    NodeListener nodeless(nullptr, false);
    nodeless.panGestureStarted();
    EXPECT_FALSE(GestureListener::isGestureStarted());
}

TEST_F(GestureListenerTest, IgnoredGesturesChangeNothing) {
    GestureListener::setIgnoreGestures(true);
    view.panGestureStarted();
    view.onPan(3, 20, 10, 0, 0);
    // This step would be accepted if gestures were not ignored, as the pinch tests show.
    object.onPinch(1, 0, 1.2f, 0, 0);

    EXPECT_EQ(node->getPosition(), engine::Vec2(50, 50));
    EXPECT_FLOAT_EQ(node->getScaleX(), 1);
}

}  // namespace
