#include "engine/textures/PngCodec.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <new>

#include "kzs/diagnostics/Log.h"

namespace engine {

namespace {

// No texture of the engine is wider or taller; at 4 bytes a pixel that is 256 MB at most.
constexpr png_uint_32 kLargestSide = 8192;

// The RGBA buffer for the image, empty with the reason logged when it cannot be had. The size
// is taken in 64 bits: libpng's own size macro wraps in 32.
std::vector<unsigned char> rgbaBuffer(const png_image& image) {
    if (image.width > kLargestSide || image.height > kLargestSide) {
        qxLog(kLogError, "engine", "PNG image of %u x %u refused: a texture is at most %u pixels on a side",
              image.width, image.height, kLargestSide);
        return {};
    }
    const std::uint64_t bytes = std::uint64_t{image.width} * image.height * 4;
    try {
        return std::vector<unsigned char>(static_cast<std::size_t>(bytes));
    } catch (const std::bad_alloc&) {
        qxLog(kLogError, "engine", "PNG image of %u x %u refused: no memory for its %llu bytes", image.width,
              image.height, static_cast<unsigned long long>(bytes));
        return {};
    }
}

}  // namespace

bool PngCodec::decode(const unsigned char* bytes, std::size_t length, Pixels& out) {
    if (!bytes || length == 0) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, length)) return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> rgba = rgbaBuffer(image);
    if (rgba.empty() || !png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.swap(rgba);
    return true;
}

bool PngCodec::encodeToFile(const std::string& path, const Pixels& pixels, bool withAlpha) {
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4)
        return false;
    std::vector<unsigned char> rgb;
    const unsigned char* rows = pixels.rgba.data();
    if (!withAlpha) {
        rgb.reserve(pixels.rgba.size() / 4 * 3);
        for (std::size_t at = 0; at < pixels.rgba.size(); at += 4)
            rgb.insert(rgb.end(), pixels.rgba.begin() + at, pixels.rgba.begin() + at + 3);
        rows = rgb.data();
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    bool written = png_image_write_to_file(&image, path.c_str(), 0, rows, 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

}  // namespace engine
