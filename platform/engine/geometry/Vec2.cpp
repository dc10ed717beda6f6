/*
 * Defines the vector constants and the operations that need more than one line or a square root.
 */
#include "engine/geometry/Vec2.h"

#include <cmath>

namespace engine {

const Vec2 Vec2::ZERO(0, 0);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0, 0);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1, 1);

Vec2& Vec2::operator+=(const Vec2& other) {
    x += other.x;
    y += other.y;
    return *this;
}

Vec2& Vec2::operator-=(const Vec2& other) {
    x -= other.x;
    y -= other.y;
    return *this;
}

// The variance applies to each axis separately and is inclusive: (3, 3) equals (0, 0) within 3.
bool Vec2::fuzzyEquals(const Vec2& other, float variance) const {
    return std::fabs(x - other.x) <= variance && std::fabs(y - other.y) <= variance;
}

float Vec2::length() const { return std::sqrt(lengthSquared()); }

float Vec2::distance(const Vec2& other) const { return (*this - other).length(); }

Vec2 Vec2::getMidpoint(const Vec2& other) const { return (*this + other) * 0.5f; }

// The zero vector has no direction and is returned unchanged, which avoids dividing by zero.
Vec2 Vec2::getNormalized() const {
    float size = length();
    return size == 0 ? *this : *this / size;
}

}  // namespace engine
