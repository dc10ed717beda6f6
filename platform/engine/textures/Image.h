#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Color4B.h"
#include "engine/base/Ref.h"

namespace engine {

// RGBA pixels, four bytes a pixel, rows from the top, alpha not premultiplied.
class Image : public Ref {
public:
    Image() = default;
    // Fails on a size that does not match the bytes.
    bool initWithRawData(const unsigned char* data, std::size_t length, int width, int height);
    // The same, taking the bytes over.
    bool initWithRawData(std::vector<unsigned char>&& data, int width, int height);
    bool initWithSize(int width, int height, const Color4B& fill);
    // A PNG file of the asset folder; fails when it is missing or not a readable PNG.
    bool initWithImageFile(const std::string& name);
    // The bytes of a PNG file.
    bool initWithImageData(const unsigned char* data, std::size_t length);
    // Writes a PNG into the writable folder (the name may hold subfolders, which are made;
    // a path already inside that folder is taken as it is), with alpha or as RGB. False
    // when the name leaves the folder, the image is empty or the file cannot be written.
    bool saveToFile(const std::string& name, bool isToRGB = true) const;
    // Every image here carries alpha.
    bool hasAlpha() const;
    int getWidth() const;
    int getHeight() const;
    const std::vector<unsigned char>& getData() const;
    // Pixels outside the image read as transparent and ignore writes.
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& color);
    void flipVertically();

private:
    static bool fits(std::size_t length, int width, int height);
    bool contains(int x, int y) const;
    std::size_t offsetOf(int x, int y) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<unsigned char> m_data;
};

}  // namespace engine
