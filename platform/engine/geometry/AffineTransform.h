#pragma once

#include "engine/geometry/Rect.h"
#include "engine/geometry/Size.h"
#include "engine/geometry/Vec2.h"

namespace engine {

// A 2-D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static const AffineTransform IDENTITY;
};

AffineTransform AffineTransformMake(float a, float b, float c, float d, float tx, float ty);
Vec2 PointApplyAffineTransform(const Vec2& point, const AffineTransform& t);
Size SizeApplyAffineTransform(const Size& size, const AffineTransform& t);
// The smallest axis-aligned rectangle holding the transformed corners.
Rect RectApplyAffineTransform(const Rect& rect, const AffineTransform& t);

// These three apply the given step first, then t.
AffineTransform AffineTransformTranslate(const AffineTransform& t, float x, float y);
AffineTransform AffineTransformRotate(const AffineTransform& t, float radiansAnticlockwise);
AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy);

// Applies first, then second.
AffineTransform AffineTransformConcat(const AffineTransform& first, const AffineTransform& second);
AffineTransform AffineTransformInvert(const AffineTransform& t);
bool AffineTransformEqualToTransform(const AffineTransform& t1, const AffineTransform& t2);

}  // namespace engine
