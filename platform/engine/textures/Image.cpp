/*
 * Keeps an RGBA picture in memory and moves it between raw bytes, PNG data and single pixels. A
 * file's bytes pass through the PNG decoder into the vector form of initWithRawData, which takes
 * them over. The inits that succeed leave exactly width times height times 4 bytes, and the
 * offsets used by the pixel methods and the flip depend on that. An init refused by its checks
 * leaves the earlier picture as it was.
 */
#include "engine/textures/Image.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/base/FileUtils.h"
#include "engine/textures/PngCodec.h"

namespace engine {

bool Image::initWithRawData(const unsigned char* data, std::size_t length, int width, int height) {
    // The length is checked before the copy, so a mismatch costs no allocation.
    if (!data || !fits(length, width, height)) return false;
    return initWithRawData(std::vector<unsigned char>(data, data + length), width, height);
}

bool Image::initWithRawData(std::vector<unsigned char>&& data, int width, int height) {
    if (!fits(data.size(), width, height)) return false;
    m_width = width;
    m_height = height;
    m_data = std::move(data);
    return true;
}

bool Image::initWithSize(int width, int height, const Color4B& fill) {
    if (width <= 0 || height <= 0) return false;
    m_width = width;
    m_height = height;
    // The cast comes first so the product is not worked out in int: 30000 x 30000 x 4 is
    // 3,600,000,000, past what a 32-bit int holds.
    m_data.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t offset = 0; offset < m_data.size(); offset += 4) {
        m_data[offset] = fill.r;
        m_data[offset + 1] = fill.g;
        m_data[offset + 2] = fill.b;
        m_data[offset + 3] = fill.a;
    }
    return true;
}

bool Image::initWithImageFile(const std::string& name) {
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(name);
    return initWithImageData(bytes.data(), bytes.size());
}

bool Image::initWithImageData(const unsigned char* data, std::size_t length) {
    PngCodec::Pixels pixels;
    if (!PngCodec::decode(data, length, pixels)) return false;
    return initWithRawData(std::move(pixels.rgba), pixels.width, pixels.height);
}

bool Image::saveToFile(const std::string& name, bool isToRGB) const {
    std::string path = FileUtils::getInstance()->writablePathFor(name);
    if (path.empty() || m_data.empty()) return false;
    std::error_code ignored;
    // A failure here needs no answer of its own: without the folder the write below fails and
    // returns false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // The flag is turned round, since the codec asks whether to keep alpha; by default alpha is
    // dropped.
    return PngCodec::encodeToFile(path, PngCodec::Pixels{m_width, m_height, m_data}, !isToRGB);
}

bool Image::hasAlpha() const { return true; }

int Image::getWidth() const { return m_width; }
int Image::getHeight() const { return m_height; }
const std::vector<unsigned char>& Image::getData() const { return m_data; }

Color4B Image::getPixel(int x, int y) const {
    if (!contains(x, y)) return Color4B{0, 0, 0, 0};
    std::size_t offset = offsetOf(x, y);
    return Color4B{m_data[offset], m_data[offset + 1], m_data[offset + 2], m_data[offset + 3]};
}

void Image::setPixel(int x, int y, const Color4B& color) {
    if (!contains(x, y)) return;
    std::size_t offset = offsetOf(x, y);
    m_data[offset] = color.r;
    m_data[offset + 1] = color.g;
    m_data[offset + 2] = color.b;
    m_data[offset + 3] = color.a;
}

void Image::flipVertically() {
    std::size_t row = static_cast<std::size_t>(m_width) * 4;
    // Rows are swapped in pairs from the outside in. With 5 rows, 0 and 4 swap, then 1 and 3, and
    // row 2 stays; an empty image starts with bottom at -1 and swaps nothing.
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(m_data.begin() + top * row, m_data.begin() + (top + 1) * row,
                         m_data.begin() + bottom * row);
}

bool Image::fits(std::size_t length, int width, int height) {
    return width > 0 && height > 0 && length == static_cast<std::size_t>(width) * height * 4;
}

bool Image::contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

// Callers check contains first, as nothing is checked here. In an image 10 wide, x 3, y 2 gives
// (20 + 3) * 4 = 92.
std::size_t Image::offsetOf(int x, int y) const { return (static_cast<std::size_t>(y) * m_width + x) * 4; }

}  // namespace engine
