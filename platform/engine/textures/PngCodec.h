#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// PNG files to and from 8-bit RGBA pixels, rows from the top, alpha not premultiplied.
class PngCodec {
public:
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> rgba;
    };

    // False for bytes that are not a PNG image with all its rows, and for an image over 8192
    // pixels on a side (no texture holds it), refused with the reason logged before its pixels
    // are made. The pixels take memory as their rows arrive, and reading stops with the last
    // row: nothing after it is inflated or checked.
    static bool decode(const unsigned char* bytes, std::size_t length, Pixels& out);
    // Writes RGBA, or RGB with the alpha dropped; false when the file cannot be written.
    static bool encodeToFile(const std::string& path, const Pixels& pixels, bool withAlpha);
};

}  // namespace engine
