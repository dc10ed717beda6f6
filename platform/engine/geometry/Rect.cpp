/*
 * Tests rectangles for containment and overlap and joins them, working from the edges that the
 * getters derive.
 */
#include "engine/geometry/Rect.h"

#include <algorithm>

namespace engine {

const Rect Rect::ZERO(0, 0, 0, 0);

bool Rect::containsPoint(const Vec2& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

// Touching counts as overlap: spans 0 to 2 and 2 to 4 intersect.
bool Rect::intersectsRect(const Rect& other) const {
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
             other.getMaxY() < getMinY());
}

// Covers any gap too: x spans 0 to 1 and 3 to 4 give 0 to 4.
Rect Rect::unionWithRect(const Rect& other) const {
    float minX = std::min(getMinX(), other.getMinX());
    float minY = std::min(getMinY(), other.getMinY());
    float maxX = std::max(getMaxX(), other.getMaxX());
    float maxY = std::max(getMaxY(), other.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
