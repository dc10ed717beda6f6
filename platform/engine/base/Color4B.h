#pragma once

#include <cstdint>

#include "engine/base/Color3B.h"

namespace engine {

// A colour with opacity, one byte a channel.
struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    Color3B rgb() const { return Color3B{r, g, b}; }
    bool operator==(const Color4B& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const Color4B& other) const { return !(*this == other); }
};

}  // namespace engine
