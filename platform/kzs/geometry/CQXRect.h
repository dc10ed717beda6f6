#pragma once

#include "kzs/geometry/CQXPoint.h"
#include "kzs/geometry/CQXSize.h"

// A rectangle of the framework's own geometry: its lower-left corner, then its size.
class CQXRect {
public:
    constexpr CQXRect() = default;
    constexpr CQXRect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    constexpr CQXRect(const CQXPoint& originValue, const CQXSize& sizeValue)
        : origin(originValue), size(sizeValue) {}

    bool operator==(const CQXRect& other) const { return origin == other.origin && size == other.size; }
    bool operator!=(const CQXRect& other) const { return !(*this == other); }

    CQXPoint origin;
    CQXSize size;
};
