#include "engine/textures/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "kzs/diagnostics/Log.h"

namespace engine {

namespace {

// No texture of the engine is wider or taller; at 4 bytes a pixel that is 256 MB at most.
constexpr png_uint_32 kLargestSide = 8192;
constexpr std::size_t kRgbaBytes = 4;

// The bytes are handed to libpng this many at a time, so that no more than this is inflated
// once the image's last row is in.
constexpr std::size_t kPushedBytes = 1024;

// A decoding under way: libpng's push reader hands over the header, then each row, which goes
// straight into the pixels; the buffer is reserved when the first row has arrived, so a file
// whose data is missing costs nothing, and its memory is used as the rows come. Reading stops
// with the last row: what follows it is never inflated.
struct Decoding {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::vector<unsigned char> rgba;
    bool interlaced = false;
    std::size_t rowsIn = 0;

    std::size_t rowBytes() const { return std::size_t{width} * kRgbaBytes; }
};

// An interlaced image is complete once libpng has gone past its last pass.
bool isComplete(png_structp png, const Decoding& decoding) {
    if (decoding.interlaced) return png_get_current_pass_number(png) >= PNG_INTERLACE_ADAM7_PASSES;
    return decoding.height > 0 && decoding.rowsIn == decoding.height;
}

Decoding& decodingOf(png_structp png) { return *static_cast<Decoding*>(png_get_progressive_ptr(png)); }

[[noreturn]] void stop(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignore(png_structp, png_const_charp) {}

// 8-bit RGBA, alpha not premultiplied, in sRGB: what libpng's simplified reader gives.
void readAsRgba(png_structp png, png_infop info) {
    const bool sixteenBits = png_get_bit_depth(png, info) == 16;
    // The first call sets the gamma of a file that states none, the second the output's.
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, sixteenBits ? PNG_GAMMA_LINEAR : PNG_DEFAULT_sRGB);
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
}

void onHeader(png_structp png, png_infop info) {
    Decoding& decoding = decodingOf(png);
    decoding.width = png_get_image_width(png, info);
    decoding.height = png_get_image_height(png, info);
    if (decoding.width > kLargestSide || decoding.height > kLargestSide) {
        qxLog(kLogError, "engine", "PNG image of %u x %u refused: a texture is at most %u pixels on a side",
              decoding.width, decoding.height, kLargestSide);
        png_error(png, "too large");
    }
    readAsRgba(png, info);
    if (png_get_rowbytes(png, info) != decoding.rowBytes()) png_error(png, "not RGBA");
    decoding.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
}

// False when the memory for the whole image cannot be had.
bool reserveImage(Decoding& decoding) {
    const std::size_t bytes = decoding.rowBytes() * decoding.height;
    try {
        decoding.rgba.reserve(bytes);
        return true;
    } catch (const std::bad_alloc&) {
        qxLog(kLogError, "engine", "PNG image of %u x %u refused: no memory for its %zu bytes",
              decoding.width, decoding.height, bytes);
        return false;
    }
}

// An interlaced image's passes come as images of their own, whose pixels are put in place here.
void onRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
    Decoding& decoding = decodingOf(png);
    if (!row) return;
    const png_uint_32 y = decoding.interlaced ? PNG_ROW_FROM_PASS_ROW(number, pass) : number;
    if (y >= decoding.height) return;
    if (decoding.rgba.capacity() == 0 && !reserveImage(decoding)) png_error(png, "no memory");
    const std::size_t end = (std::size_t{y} + 1) * decoding.rowBytes();
    if (decoding.rgba.size() < end) decoding.rgba.resize(end);
    unsigned char* const line = decoding.rgba.data() + end - decoding.rowBytes();
    if (!decoding.interlaced) {
        std::copy_n(row, decoding.rowBytes(), line);
        ++decoding.rowsIn;
        return;
    }
    for (png_uint_32 column = 0; column < PNG_PASS_COLS(decoding.width, pass); ++column)
        std::copy_n(row + std::size_t{column} * kRgbaBytes, kRgbaBytes,
                    line + std::size_t{PNG_COL_FROM_PASS_COL(column, pass)} * kRgbaBytes);
}

void pushUntilComplete(png_structp png, png_infop info, const unsigned char* bytes, std::size_t length) {
    const Decoding& decoding = decodingOf(png);
    for (std::size_t at = 0; at < length && !isComplete(png, decoding); at += kPushedBytes)
        png_process_data(png, info, const_cast<png_bytep>(bytes + at), std::min(kPushedBytes, length - at));
}

// False when libpng stopped on a fault of the data.
bool push(png_structp png, png_infop info, const unsigned char* bytes, std::size_t length) {
    if (setjmp(png_jmpbuf(png))) return false;
    pushUntilComplete(png, info, bytes, length);
    return true;
}

}  // namespace

bool PngCodec::decode(const unsigned char* bytes, std::size_t length, Pixels& out) {
    if (!bytes || length == 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stop, ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    Decoding decoding;
    png_set_progressive_read_fn(png, &decoding, onHeader, onRow, nullptr);
    const bool read = push(png, info, bytes, length) && isComplete(png, decoding) &&
                      decoding.rgba.size() == decoding.rowBytes() * decoding.height;
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) return false;
    out.width = static_cast<int>(decoding.width);
    out.height = static_cast<int>(decoding.height);
    out.rgba = std::move(decoding.rgba);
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
