#pragma once

// A point of the framework's own geometry, in the units of whoever made it.
class CQXPoint {
public:
    constexpr CQXPoint() = default;
    constexpr CQXPoint(float xValue, float yValue) : x(xValue), y(yValue) {}

    bool operator==(const CQXPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const CQXPoint& other) const { return !(*this == other); }

    float x = 0;
    float y = 0;
};
