/*
 * Checks that a track finds the value between its keyframes and that it writes values into the
 * node it is bound to. The first test asks unbound tracks for their value at a given time and
 * compares the first number. The second binds one track per property to a shared node, applies a
 * value through each, and reads the node's state back afterwards.
 */
#include <string>
#include <vector>

#include "engine/layout/TimelineTrack.h"
#include "engine/test/EngineTest.h"

using namespace engine;

namespace {

class TimelineTrackTest : public engine::testing::EngineTest {};

// Fills in the first number alone, which is the one the cases below compare.
TimelineTrack::Keyframe keyframe(double time, float value, bool instant = false,
                                 EaseCurve easing = EaseCurve::Linear, float parameter = 0) {
    TimelineValue keyframeValue;
    keyframeValue.numbers[0] = value;
    return TimelineTrack::Keyframe{time, keyframeValue, instant, easing, parameter};
}

TEST_F(TimelineTrackTest, ValuesBetweenKeyframesFollowTheEasingOfTheKeyframeLeft) {
    struct Case {
        const char* what;
        TimelineTrack::Property property;
        std::vector<TimelineTrack::Keyframe> keyframes;
        double time;
        float expected;
    };
    using P = TimelineTrack::Property;
    // The eased case raises 0.5 to the power of 2, and 0.25 of the way to 100 is 25. In the second
    // segment 0.75 lies half way between 0.5 and 1, so 70 falling to 10 gives 40.
    const Case cases[] = {
        {"linear half way", P::Rotation, {keyframe(0, 0), keyframe(1, 100)}, 0.5, 50},
        {"eased in, rate 2",
         P::Rotation,
         {keyframe(0, 0, false, EaseCurve::In, 2), keyframe(1, 100)},
         0.5,
         25},
        {"instant holds", P::Rotation, {keyframe(0, 0, true), keyframe(1, 100)}, 0.99, 0},
        {"before the first keyframe", P::Rotation, {keyframe(0.5, 30), keyframe(1, 100)}, 0.2, 30},
        {"after the last keyframe", P::Rotation, {keyframe(0, 0), keyframe(0.5, 70)}, 0.8, 70},
        {"at a keyframe", P::Rotation, {keyframe(0, 0), keyframe(0.5, 70), keyframe(1, 10)}, 0.5, 70},
        {"the second segment", P::Rotation, {keyframe(0, 0), keyframe(0.5, 70), keyframe(1, 10)}, 0.75, 40},
        {"a flag keeps its value up to the next keyframe",
         P::Visible,
         {keyframe(0, 1), keyframe(1, 0)},
         0.9,
         1},
        {"a flag changes at its keyframe", P::Visible, {keyframe(0, 1), keyframe(1, 0)}, 1, 0},
    };
    for (const Case& c : cases) {
        TimelineTrack track("hero", c.property, c.keyframes);
        EXPECT_FLOAT_EQ(track.valueAt(c.time).numbers[0], c.expected) << c.what;
    }
}

TEST_F(TimelineTrackTest, AppliesEachPropertyToItsNode) {
    Node* node = Node::create();
    auto apply = [node](TimelineTrack::Property property, std::array<float, 3> numbers) {
        TimelineTrack track("hero", property, {});
        // A failed assert leaves the lambda only, which has to return void for it; the test itself
        // goes on.
        ASSERT_TRUE(track.bind(node));
        TimelineValue value;
        value.numbers = numbers;
        track.apply(value);
    };
    apply(TimelineTrack::Property::Position, {10, 20, 0});
    apply(TimelineTrack::Property::Scale, {2, 3, 0});
    apply(TimelineTrack::Property::Rotation, {45, 0, 0});
    // Rounding to the nearest is pinned from both sides: 127.6 must become 128, where cutting off
    // would give 127, and the green 128.4 below must become 128, where rounding up would give 129.
    apply(TimelineTrack::Property::Opacity, {127.6f, 0, 0});
    apply(TimelineTrack::Property::Visible, {0, 0, 0});
    apply(TimelineTrack::Property::Color, {255, 128.4f, 0});

    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->getScaleY(), 3);
    EXPECT_EQ(node->getRotation(), 45);
    EXPECT_EQ(node->getOpacity(), 128) << "rounded";
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getColor().g, 128);
    EXPECT_FALSE(TimelineTrack("hero", TimelineTrack::Property::SpriteFrame, {}).bind(node))
        << "not a sprite";
}

}  // namespace
