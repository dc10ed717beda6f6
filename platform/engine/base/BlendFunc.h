#pragma once

// The blend factors of OpenGL, under their GL names.
constexpr unsigned int GL_ZERO = 0;
constexpr unsigned int GL_ONE = 1;
constexpr unsigned int GL_SRC_COLOR = 0x0300;
constexpr unsigned int GL_ONE_MINUS_SRC_COLOR = 0x0301;
constexpr unsigned int GL_SRC_ALPHA = 0x0302;
constexpr unsigned int GL_ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr unsigned int GL_DST_ALPHA = 0x0304;
constexpr unsigned int GL_ONE_MINUS_DST_ALPHA = 0x0305;
constexpr unsigned int GL_DST_COLOR = 0x0306;
constexpr unsigned int GL_ONE_MINUS_DST_COLOR = 0x0307;

namespace engine {

// The source and destination blend factors a node would draw with (GL enum values).
struct BlendFunc {
    unsigned int src = 1;       // GL_ONE
    unsigned int dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA

    bool operator==(const BlendFunc& other) const { return src == other.src && dst == other.dst; }
};

}  // namespace engine
