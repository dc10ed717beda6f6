#pragma once

#include <cstdint>

namespace engine {

// An opaque colour, one byte a channel.
struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;

    bool operator==(const Color3B& other) const { return r == other.r && g == other.g && b == other.b; }
    bool operator!=(const Color3B& other) const { return !(*this == other); }

    static const Color3B WHITE;
    static const Color3B BLACK;
};

}  // namespace engine
