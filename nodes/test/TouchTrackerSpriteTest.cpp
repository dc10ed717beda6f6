/*
 * Tests a sprite that leans from its home position toward a touch, a notified point or, when idle,
 * a tagged node. The lean grows with the distance up to a limit, and the sprite goes home when the
 * touch ends. Touches reach it directly or through the controller, and it never claims them; the
 * idle look is driven by steps. All positions are measured against home at (300, 300).
 */
#include <gtest/gtest.h>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationData.h"
#include "kzs/view/CompatabilityPoint.h"
#include "nodes/KZNode.h"
#include "nodes/TouchTrackerSprite.h"
#include "nodes/test/NodeKitTest.h"

namespace {

// Percent of the 768-point window width.
float percentOf(float points) { return points * 100 / 768; }

class TouchTrackerTest : public nodetest::NodeKitTest {
protected:
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        view = showEmptyView();
    }

    // A tracker at home (300, 300) with a radius of 40 and an effective radius of 80 points.
    TouchTrackerSprite* tracker(int trackableTag = 0) {
        TouchTrackerSprite* sprite = TouchTrackerSprite::create();
        // The radii are given as a share of the window width: 40 points are 40 * 100 / 768, about
        // 5.21 percent, and 80 points about 10.42.
        sprite->setProperty("radius", percentOf(40));
        sprite->setProperty("effectiveRadius", percentOf(80));
        if (trackableTag) sprite->setProperty("trackableNodeTag", trackableTag);
        sprite->setPosition(300, 300);
        view->addChild(sprite);
        return sprite;
    }

    // A node tagged 77 above the tracker, which looks at it when idle.
    KZNode* trackableTarget() {
        KZNode* target = KZNode::create();
        target->setTag(77);
        target->setPosition(300, 700);
        view->addChild(target);
        return target;
    }

    KZLayer* view = nullptr;
};

TEST_F(TouchTrackerTest, LeansTowardTheTouchWithinItsRadius) {
    TouchTrackerSprite* sprite = tracker();
    struct Case {
        float dx;
        float expectedX;
    };
    // The lean is 40 * distance / 80, held at 40: a touch 40 points away moves the sprite by 20,
    // one 80 or 200 points away by the full 40. A touch exactly at home has no direction and must
    // leave it in place.
    for (const Case& c : {Case{200, 340}, Case{40, 320}, Case{0, 300}, Case{-80, 260}}) {
        engine::Touch* touch = touchAt(300 + c.dx, 300);
        EXPECT_FALSE(sprite->touchBegan(touch, nullptr)) << "the tracker never takes a touch";
        EXPECT_NEAR(sprite->getPositionX(), c.expectedX, 1e-3) << "touch " << c.dx << " points right of home";
        EXPECT_NEAR(sprite->getPositionY(), 300, 1e-3);
        sprite->touchEnded(touch, nullptr);
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(300, 300)) << "back home when the touch ends";
    }
}

TEST_F(TouchTrackerTest, HearsScreenTouchesThroughTheControllerWithoutTakingThem) {
    TouchTrackerSprite* sprite = tracker();
    engine::Touch* touch = touchAt(500, 300);
    // The controller passes the touch on, 200 points right of home and so at full lean. The sprite
    // tracks it until the controller reports its end.
    controller->ccTouchBegan(touch, nullptr);
    EXPECT_NEAR(sprite->getPositionX(), 340, 1e-3);
    EXPECT_TRUE(sprite->isTracking());
    controller->ccTouchEnded(touch, nullptr);
    EXPECT_FALSE(sprite->isTracking());
}

TEST_F(TouchTrackerTest, IdleLooksAtTheTaggedNodeEveryTwoSeconds) {
    trackableTarget();
    TouchTrackerSprite* sprite = tracker(77);
    // 19 steps are 1.9 s; the 20th completes the two seconds. The target is 400 points above home,
    // so the lean is the full 40. Looking while idle does not count as tracking.
    steps(19);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(300, 300));
    steps(1);
    EXPECT_NEAR(sprite->getPositionY(), 340, 1e-3);
    EXPECT_FALSE(sprite->isTracking());
}

TEST_F(TouchTrackerTest, IdleStillLooksAtATaggedNodeTakenOutOfTheScene) {
    // The target is in the view before the tracker enters and taken out only afterwards, so the
    // tracker must already have found it.
    KZNode* target = trackableTarget();
    TouchTrackerSprite* sprite = tracker(77);
    target->removeFromParent();  // the tracker holds it; without a parent its position is in world space
    steps(20);
    // Read in world space, (300, 700) still lies straight above home, which gives the same full
    // lean.
    EXPECT_NEAR(sprite->getPositionY(), 340, 1e-3);
}

TEST_F(TouchTrackerTest, WithoutATrackableTagIdleOnlyReturnsHome) {
    KZNode* untagged = KZNode::create();
    untagged->setPosition(700, 300);
    view->addChild(untagged);
    TouchTrackerSprite* sprite = tracker();
    KZS::NotificationData data;
    data.dictionary = engine::Dictionary::create();
    // 200 points below home is beyond the effective radius, so the sprite moves down by the full
    // 40, to 260.
    data.dictionary->setObject(CompatabilityPoint::create(engine::Vec2(300, 100)), "point");
    sprite->pointNotification(data);
    EXPECT_NEAR(sprite->getPositionY(), 260, 1e-3);
    // After the idle interval the sprite is back home. Had it looked at the untagged node to its
    // right, its x would have changed.
    steps(20);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(300, 300)) << "an untagged node is no idle target";
}

}  // namespace
