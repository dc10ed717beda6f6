/*
 * Holds a width and a height with arithmetic that works on each of them separately. The operators
 * return new values, so a size changes only through assignment or its public fields.
 */
#pragma once

namespace engine {

// A width and a height in points.
class Size {
public:
    constexpr Size() = default;
    constexpr Size(float widthValue, float heightValue) : width(widthValue), height(heightValue) {}

    Size operator+(const Size& other) const { return Size(width + other.width, height + other.height); }
    Size operator-(const Size& other) const { return Size(width - other.width, height - other.height); }
    Size operator*(float factor) const { return Size(width * factor, height * factor); }
    // The divisor is not checked, so callers must pass a nonzero one.
    Size operator/(float divisor) const { return Size(width / divisor, height / divisor); }
    // Exact comparison; rounding can make computed sizes differ.
    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    bool operator!=(const Size& other) const { return !(*this == other); }
    bool equals(const Size& other) const { return *this == other; }

    static const Size ZERO;

    float width = 0;
    float height = 0;
};

}  // namespace engine
