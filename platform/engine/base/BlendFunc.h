#pragma once

namespace engine {

// The source and destination blend factors a node would draw with (GL enum values).
struct BlendFunc {
    unsigned int src = 1;       // GL_ONE
    unsigned int dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA

    bool operator==(const BlendFunc& other) const { return src == other.src && dst == other.dst; }
};

}  // namespace engine
