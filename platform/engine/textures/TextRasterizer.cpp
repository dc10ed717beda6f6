#include "engine/textures/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/textures/Image.h"

namespace engine {

namespace {

// The font is opened once and kept for the process.
FT_Face face() {
    static FT_Face opened = [] {
        FT_Library library = nullptr;
        FT_Face loaded = nullptr;
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, ONDI_FONT_FILE, 0, &loaded) != 0)
            return static_cast<FT_Face>(nullptr);
        return loaded;
    }();
    return opened;
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80       ? 1
                           : lead >> 5 == 6  ? 2
                           : lead >> 4 == 14 ? 3
                           : lead >> 3 == 30 ? 4
                                             : 1;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int next = 1; next < length && at + next < text.size(); ++next)
            code = (code << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
        decoded.push_back(length == 1 && lead >= 0x80 ? U'?' : code);
        at += length;
    }
    return decoded;
}

int advanceOf(FT_Face font, char32_t code) {
    if (FT_Load_Char(font, code, FT_LOAD_DEFAULT) != 0) return 0;
    return static_cast<int>(font->glyph->advance.x >> 6);
}

int widthOf(FT_Face font, const std::u32string& line) {
    int width = 0;
    for (char32_t code : line) width += advanceOf(font, code);
    return width;
}

// The text's lines, each paragraph wrapped between words to the width when one is set.
std::vector<std::u32string> layOut(FT_Face font, const std::string& text, float wrapWidth) {
    std::vector<std::u32string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        const std::u32string decoded = decodeUtf8(paragraph);
        if (wrapWidth <= 0) {
            lines.push_back(decoded);
            continue;
        }
        std::u32string line;
        std::size_t start = 0;
        while (start <= decoded.size()) {
            const std::size_t space = std::min(decoded.find(U' ', start), decoded.size());
            const std::u32string word = decoded.substr(start, space - start);
            const std::u32string longer = line.empty() ? word : line + U' ' + word;
            if (!line.empty() && widthOf(font, longer) > wrapWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            start = space + 1;
        }
        lines.push_back(line);
    }
    return lines;
}

void drawGlyph(Image& image, const FT_Bitmap& bitmap, int left, int top) {
    for (unsigned int row = 0; row < bitmap.rows; ++row) {
        for (unsigned int column = 0; column < bitmap.width; ++column) {
            const std::uint8_t coverage = bitmap.buffer[row * bitmap.pitch + column];
            const int x = left + static_cast<int>(column);
            const int y = top + static_cast<int>(row);
            if (coverage > image.getPixel(x, y).a) image.setPixel(x, y, Color4B{255, 255, 255, coverage});
        }
    }
}

}  // namespace

Image* TextRasterizer::newImage(const std::string& text, float pixelSize, float wrapWidth) {
    FT_Face font = face();
    const auto size = static_cast<FT_UInt>(std::lround(pixelSize));
    if (!font || text.empty() || size == 0 || FT_Set_Pixel_Sizes(font, 0, size) != 0) return nullptr;
    const std::vector<std::u32string> lines = layOut(font, text, wrapWidth);
    const int lineHeight = static_cast<int>(font->size->metrics.height >> 6);
    const int ascender = static_cast<int>(font->size->metrics.ascender >> 6);
    int width = 1;
    for (const std::u32string& line : lines) width = std::max(width, widthOf(font, line));
    auto* image = new Image();
    image->initWithSize(width, std::max(1, lineHeight * static_cast<int>(lines.size())),
                        Color4B{255, 255, 255, 0});
    int baseline = ascender;
    for (const std::u32string& line : lines) {
        int pen = 0;
        for (char32_t code : line) {
            if (FT_Load_Char(font, code, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot glyph = font->glyph;
            drawGlyph(*image, glyph->bitmap, pen + glyph->bitmap_left, baseline - glyph->bitmap_top);
            pen += static_cast<int>(glyph->advance.x >> 6);
        }
        baseline += lineHeight;
    }
    return image;
}

}  // namespace engine
