/*
 * Builds, combines and inverts 2-D affine maps and applies them to points, sizes and rectangles.
 * Translate, rotate and scale each make a plain step matrix and pass it to the concatenation, so
 * the order of application is settled there. Each function returns a new value and leaves its
 * arguments unchanged.
 */
#include "engine/geometry/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

const AffineTransform AffineTransform::IDENTITY{};

AffineTransform AffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
    return AffineTransform{a, b, c, d, tx, ty};
}

Vec2 PointApplyAffineTransform(const Vec2& point, const AffineTransform& t) {
    return Vec2(t.a * point.x + t.c * point.y + t.tx, t.b * point.x + t.d * point.y + t.ty);
}

// A size has no position, so tx and ty are left out. Results can be negative: width 4 under a = -1
// gives -4.
Size SizeApplyAffineTransform(const Size& size, const AffineTransform& t) {
    return Size(t.a * size.width + t.c * size.height, t.b * size.width + t.d * size.height);
}

// Rotation can make any corner the extreme one, so all four are mapped. Turning the rectangle (0,
// 0, 2, 1) by 90 degrees gives about (-1, 0, 1, 2).
Rect RectApplyAffineTransform(const Rect& rect, const AffineTransform& t) {
    const Vec2 corners[] = {
        PointApplyAffineTransform(Vec2(rect.getMinX(), rect.getMinY()), t),
        PointApplyAffineTransform(Vec2(rect.getMaxX(), rect.getMinY()), t),
        PointApplyAffineTransform(Vec2(rect.getMinX(), rect.getMaxY()), t),
        PointApplyAffineTransform(Vec2(rect.getMaxX(), rect.getMaxY()), t),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The offset passes through t: moving by x = 5 under a scale of 2 shifts the result by 10.
AffineTransform AffineTransformTranslate(const AffineTransform& t, float x, float y) {
    return AffineTransformConcat(AffineTransformMake(1, 0, 0, 1, x, y), t);
}

AffineTransform AffineTransformRotate(const AffineTransform& t, float radiansAnticlockwise) {
    float sine = std::sin(radiansAnticlockwise);
    float cosine = std::cos(radiansAnticlockwise);
    return AffineTransformConcat(AffineTransformMake(cosine, sine, -sine, cosine, 0, 0), t);
}

AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy) {
    return AffineTransformConcat(AffineTransformMake(sx, 0, 0, sy, 0, 0), t);
}

AffineTransform AffineTransformConcat(const AffineTransform& first, const AffineTransform& second) {
    return AffineTransformMake(
        first.a * second.a + first.b * second.c, first.a * second.b + first.b * second.d,
        first.c * second.a + first.d * second.c, first.c * second.b + first.d * second.d,
        first.tx * second.a + first.ty * second.c + second.tx,
        first.tx * second.b + first.ty * second.d + second.ty);
}

// Scale 2 with tx = 10 has determinant 4 and inverts to scale 0.5 with tx = -5. A determinant of
// exactly 0 has no inverse and yields the identity, which callers cannot tell from a real result.
AffineTransform AffineTransformInvert(const AffineTransform& t) {
    float determinant = t.a * t.d - t.b * t.c;
    if (determinant == 0) return AffineTransform::IDENTITY;
    float inverse = 1 / determinant;
    return AffineTransformMake(t.d * inverse, -t.b * inverse, -t.c * inverse, t.a * inverse,
                               (t.c * t.ty - t.d * t.tx) * inverse, (t.b * t.tx - t.a * t.ty) * inverse);
}

// Compares floats exactly, so equal maps reached by different arithmetic may differ.
bool AffineTransformEqualToTransform(const AffineTransform& t1, const AffineTransform& t2) {
    return t1.a == t2.a && t1.b == t2.b && t1.c == t2.c && t1.d == t2.d && t1.tx == t2.tx && t1.ty == t2.ty;
}

}  // namespace engine
