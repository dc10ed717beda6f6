#pragma once

#include "engine/geometry/AffineTransform.h"
#include "engine/geometry/Rect.h"
#include "engine/geometry/Vec2.h"

// Rectangle, transform, polygon and circle helpers on engine geometry.

// The rectangle grown by amount in width and height around the same centre.
engine::Rect rectIncrease(const engine::Rect& rect, float amount);
// The transformed point, computed in double precision.
engine::Vec2 pointApplyAffineTransform(const engine::Vec2& point, const engine::AffineTransform& t);
// Even-odd crossing test. An edge counts for points above its lower end up to and
// including its upper end: a point on a top edge is inside, one on a bottom edge is not.
// False for count <= 0.
bool pointInPolygon(int count, const engine::Vec2& point, const engine::Vec2* vertices);
// True when point lies within radius of centre, the circle's edge included.
bool pointInCircle(const engine::Vec2& point, const engine::Vec2& centre, float radius);
