#pragma once

// A width and a height of the framework's own geometry.
class CQXSize {
public:
    constexpr CQXSize() = default;
    constexpr CQXSize(float widthValue, float heightValue) : width(widthValue), height(heightValue) {}

    bool operator==(const CQXSize& other) const { return width == other.width && height == other.height; }
    bool operator!=(const CQXSize& other) const { return !(*this == other); }

    float width = 0;
    float height = 0;
};
