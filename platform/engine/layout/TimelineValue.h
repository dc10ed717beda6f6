#pragma once

#include <array>
#include <string>

namespace engine {

// One keyframe's value: up to three numbers (x, y; a single number; r, g, b; 0 or 1 for
// a flag) or a sprite frame name, read as the animated property says.
struct TimelineValue {
    std::array<float, 3> numbers{};
    std::string frameName;
};

}  // namespace engine
