/*
 * Stores a rectangle as an origin and a size and derives its edges and centre from them. The
 * fields are public, and the getters compute afresh on each call, so a changed field shows at
 * once.
 */
#pragma once

#include "engine/geometry/Size.h"
#include "engine/geometry/Vec2.h"

namespace engine {

// An axis-aligned rectangle: origin at its lower-left corner, then its size.
class Rect {
public:
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    constexpr Rect(const Vec2& originValue, const Size& sizeValue) : origin(originValue), size(sizeValue) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    // Origin 10 with width 4 gives a right edge of 14 and a middle of 12.
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Vec2& point) const;
    bool intersectsRect(const Rect& other) const;
    Rect unionWithRect(const Rect& other) const;
    // Exact float comparison, with no tolerance.
    bool equals(const Rect& other) const { return origin == other.origin && size == other.size; }
    bool operator==(const Rect& other) const { return equals(other); }
    bool operator!=(const Rect& other) const { return !equals(other); }

    static const Rect ZERO;

    Vec2 origin;
    Size size;
};

}  // namespace engine
