/*
 * Provides a pair of floats with the arithmetic used for both positions and displacements. The
 * plain operators return new values, while the compound ones change the vector in place. Length,
 * distance and normalizing all build on the squared length.
 */
#pragma once

namespace engine {

// A point or a displacement in points.
class Vec2 {
public:
    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    Vec2 operator+(const Vec2& other) const { return Vec2(x + other.x, y + other.y); }
    Vec2 operator-(const Vec2& other) const { return Vec2(x - other.x, y - other.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float factor) const { return Vec2(x * factor, y * factor); }
    Vec2 operator/(float divisor) const { return Vec2(x / divisor, y / divisor); }
    Vec2& operator+=(const Vec2& other);
    Vec2& operator-=(const Vec2& other);
    // Exact comparison; use fuzzyEquals for computed values.
    bool operator==(const Vec2& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Vec2& other) const { return !(*this == other); }

    bool equals(const Vec2& other) const { return *this == other; }
    bool fuzzyEquals(const Vec2& other, float variance) const;
    float length() const;
    // Needs no square root, so it suits comparing lengths: (3, 4) gives 25 where length gives 5.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& other) const;
    // Zero for perpendicular vectors, negative when they point more than 90 degrees apart.
    float dot(const Vec2& other) const { return x * other.x + y * other.y; }
    Vec2 getMidpoint(const Vec2& other) const;
    Vec2 getNormalized() const;

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_RIGHT;

    float x = 0;
    float y = 0;
};

using Point = Vec2;

}  // namespace engine
