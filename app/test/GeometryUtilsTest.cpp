/*
 * Compares the free geometry functions with results worked out by hand: growing a rectangle,
 * applying an affine transform, and testing a point against a polygon or a circle. The functions
 * keep no state, so each check stands alone.
 */
#include <gtest/gtest.h>

#include "app/utils/GeometryUtils.h"

using engine::Vec2;

namespace {

TEST(GeometryUtils, GrowsRectanglesAroundTheirCentre) {
    // The amount is added to both sizes and half of it taken from the origin: 10 - 2 = 8 and 30 +
    // 4 = 34. A negative amount shrinks the rectangle.
    EXPECT_EQ(rectIncrease(engine::Rect(10, 20, 30, 40), 4), engine::Rect(8, 18, 34, 44));
    EXPECT_EQ(rectIncrease(engine::Rect(10, 20, 30, 40), -10), engine::Rect(15, 25, 20, 30));
}

TEST(GeometryUtils, AppliesAffineTransforms) {
    const engine::AffineTransform t = engine::AffineTransformMake(2, 1, -1, 3, 5, -4);
    EXPECT_EQ(pointApplyAffineTransform(Vec2(3, 2), t), Vec2(2 * 3 - 1 * 2 + 5, 1 * 3 + 3 * 2 - 4));
    // 3 x 16777215 has no float of its own: summed in float the result would be 4.
    const engine::AffineTransform wide = engine::AffineTransformMake(3, 0, -1, 1, 0, 0);
    // 50331645 - 50331640 is 5, but floats of this size are 4 apart, so the sum needs a wider
    // type.
    EXPECT_EQ(pointApplyAffineTransform(Vec2(16777215.0f, 50331640.0f), wide).x, 5.0f);
}

TEST(GeometryUtils, TestsPointsAgainstPolygonsByCrossings) {
    const Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Vec2 notch[] = {{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};  // concave
    struct Case {
        const char* what;
        const Vec2* polygon;
        int count;
        Vec2 point;
        bool inside;
    };
    // In the notch at (5, 8), the edges to the right are crossed at x = 8 and x = 10; two
    // crossings mean outside. Of two horizontal edges only the upper one counts as inside.
    const Case cases[] = {
        {"centre", square, 4, {5, 5}, true},
        {"outside right", square, 4, {11, 5}, false},
        {"outside above", square, 4, {5, 11}, false},
        {"on the top edge", square, 4, {5, 10}, true},
        {"on the bottom edge", square, 4, {5, 0}, false},
        {"in the notch", notch, 5, {5, 8}, false},
        {"below the notch", notch, 5, {5, 3}, true},
        {"left prong", notch, 5, {1, 8}, true},
        {"no vertices", square, 0, {5, 5}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(pointInPolygon(c.count, c.point, c.polygon), c.inside) << c.what;
}

TEST(GeometryUtils, TestsPointsAgainstCirclesEdgeIncluded) {
    EXPECT_TRUE(pointInCircle(Vec2(3, 4), Vec2(0, 0), 5));
    EXPECT_FALSE(pointInCircle(Vec2(3, 4.01f), Vec2(0, 0), 5));
    // A distance equal to the radius counts, so a circle of radius 0 still holds its centre.
    EXPECT_TRUE(pointInCircle(Vec2(1, 1), Vec2(1, 1), 0));
}

}  // namespace
