/*
 * Draws text with one FreeType font into a new image of white pixels whose alpha is the glyph
 * coverage. The text is decoded and wrapped into lines, the lines are measured to size the image,
 * and then each glyph is painted along a baseline. Measuring and painting share a glyph cache, so
 * a glyph is rendered once per size while it is kept. The font, cache and counters belong to the
 * whole process and have no lock, so calls must not overlap.
 */
#include "engine/textures/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/textures/Image.h"

namespace engine {

namespace {

// The font is opened once and kept for the process.
FT_Face face() {
    // The result of the first attempt is kept, a failed one included: later calls get the same
    // null and do not try again.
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
        // The high bits of the first byte give the sequence length: 0xE2 >> 4 is 14, so three
        // bytes. A byte that cannot start a sequence counts as one.
        const int length = lead < 0x80       ? 1
                           : lead >> 5 == 6  ? 2
                           : lead >> 4 == 14 ? 3
                           : lead >> 3 == 30 ? 4
                                             : 1;
        // The mask strips the length bits. For C3 A9 it is 0x1F, leaving 3; the next byte adds
        // 0x29, and (3 << 6) | 0x29 is 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // A sequence cut off by the end of the text stops early and keeps the bits it has.
        for (int next = 1; next < length && at + next < text.size(); ++next)
            code = (code << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
        decoded.push_back(length == 1 && lead >= 0x80 ? U'?' : code);
        at += length;
    }
    return decoded;
}

// A glyph as the font rendered it at one size. One that did not load has no advance; one that
// did not render is left out of the drawing, and the pen does not move for it there.
struct Glyph {
    int advance = 0;
    bool rendered = false;
    int left = 0;
    int top = 0;
    unsigned int width = 0;
    unsigned int rows = 0;
    // One byte a pixel, rows packed without padding, so a pixel is at row * width + column.
    std::vector<std::uint8_t> coverage;
};

// Past this many kept glyphs (every size together) the cache starts again, so no text can make
// it grow without end.
constexpr std::size_t kMostKeptGlyphs = 4096;

std::size_t imageCount = 0;
std::size_t glyphRenderCount = 0;

// The glyphs of the size the font is set to, rendered on first use.
class Glyphs {
public:
    Glyphs(FT_Face font, FT_UInt pixelSize) : m_font(font), m_size(pixelSize) {
        // Cleared only here, never while glyphs are being handed out, because of() returns
        // references into the map. They survive growth but not a clear, so two Glyphs must not be
        // in use at once.
        if (kept().size() > kMostKeptGlyphs) kept().clear();
    }

    const Glyph& of(char32_t code) {
        // The size fills the upper 32 bits of the key and the character the lower, so sizes never
        // mix. A glyph that failed to load is kept too and not tried again.
        auto [found, added] = kept().try_emplace(std::uint64_t{m_size} << 32 | code);
        if (added) render(code, found->second);
        return found->second;
    }

private:
    static std::unordered_map<std::uint64_t, Glyph>& kept() {
        static std::unordered_map<std::uint64_t, Glyph> glyphs;
        return glyphs;
    }

    void render(char32_t code, Glyph& glyph) {
        if (FT_Load_Char(m_font, code, FT_LOAD_DEFAULT) != 0) return;
        const FT_GlyphSlot slot = m_font->glyph;
        // FreeType gives the advance in 64ths of a pixel: 832 >> 6 is 13.
        glyph.advance = static_cast<int>(slot->advance.x >> 6);
        // Counted once the glyph has loaded, even if rendering then fails; cache hits do not
        // count.
        ++glyphRenderCount;
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.rendered = true;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = bitmap.width;
        glyph.rows = bitmap.rows;
        glyph.coverage.resize(std::size_t{bitmap.width} * bitmap.rows);
        // FreeType's rows are pitch bytes apart, which may be more than the width, so they are
        // copied one by one. The slot is reused by the next load, hence a copy at all.
        for (unsigned int row = 0; row < bitmap.rows; ++row)
            std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, bitmap.width,
                        glyph.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width);
    }

    FT_Face m_font;
    FT_UInt m_size;
};

int widthOf(Glyphs& glyphs, const std::u32string& line) {
    int width = 0;
    for (char32_t code : line) width += glyphs.of(code).advance;
    return width;
}

// The text's lines, each paragraph wrapped between words to the width when one is set.
std::vector<std::u32string> layOut(Glyphs& glyphs, const std::string& text, float wrapWidth) {
    std::vector<std::u32string> lines;
    std::istringstream paragraphs(text);
    // An empty paragraph still gives a line, while a final newline adds none: "a\n\nb" is three
    // lines, "a\n" is one.
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        const std::u32string decoded = decodeUtf8(paragraph);
        if (wrapWidth <= 0) {
            lines.push_back(decoded);
            continue;
        }
        std::u32string line;
        std::size_t start = 0;
        // Start may equal the size, which lets an empty paragraph or a trailing space pass through
        // once as an empty word. After the last word start is size + 1 and the loop ends.
        while (start <= decoded.size()) {
            const std::size_t space = std::min(decoded.find(U' ', start), decoded.size());
            const std::u32string word = decoded.substr(start, space - start);
            const std::u32string longer = line.empty() ? word : line + U' ' + word;
            // At a wrap width of 100, a line that would grow from 80 to 110 is closed and the word
            // opens the next. A word too wide by itself is not split, as an empty line takes any
            // word.
            if (!line.empty() && widthOf(glyphs, longer) > wrapWidth) {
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

void drawGlyph(Image& image, const Glyph& glyph, int pen, int baseline) {
    for (unsigned int row = 0; row < glyph.rows; ++row) {
        for (unsigned int column = 0; column < glyph.width; ++column) {
            const std::uint8_t coverage = glyph.coverage[row * glyph.width + column];
            const int x = pen + glyph.left + static_cast<int>(column);
            // Top counts upward from the baseline while y runs down: baseline 20 and top 14 put
            // the first row at y 6.
            const int y = baseline - glyph.top + static_cast<int>(row);
            // Where glyphs overlap the stronger coverage stays, so an empty corner does not erase
            // its neighbour. Parts outside the image read as alpha 0, and their writes are
            // ignored.
            if (coverage > image.getPixel(x, y).a) image.setPixel(x, y, Color4B{255, 255, 255, coverage});
        }
    }
}

}  // namespace

Image* TextRasterizer::newImage(const std::string& text, float pixelSize, float wrapWidth) {
    FT_Face font = face();
    // Rounded to whole pixels: 15.5 becomes 16, and 0.4 becomes 0, which is refused below.
    const auto size = static_cast<FT_UInt>(std::lround(pixelSize));
    if (!font || text.empty() || size == 0 || FT_Set_Pixel_Sizes(font, 0, size) != 0) return nullptr;
    // The font must be set to this size first: glyphs render at the font's current size but are
    // kept under the size passed here.
    Glyphs glyphs(font, size);
    const std::vector<std::u32string> lines = layOut(glyphs, text, wrapWidth);
    const int lineHeight = static_cast<int>(font->size->metrics.height >> 6);
    const int ascender = static_cast<int>(font->size->metrics.ascender >> 6);
    // Starts at 1 because initWithSize refuses a width of 0, which lines without any advance would
    // give.
    int width = 1;
    for (const std::u32string& line : lines) width = std::max(width, widthOf(glyphs, line));
    // Not autoreleased here, so the image is the caller's to release.
    auto* image = new Image();
    image->initWithSize(width, std::max(1, lineHeight * static_cast<int>(lines.size())),
                        Color4B{255, 255, 255, 0});
    ++imageCount;
    // The first baseline lies one ascender below the top. With ascender 19 and line height 24 the
    // baselines are 19, 43, 67.
    int baseline = ascender;
    for (const std::u32string& line : lines) {
        int pen = 0;
        for (char32_t code : line) {
            const Glyph& glyph = glyphs.of(code);
            if (!glyph.rendered) continue;
            drawGlyph(*image, glyph, pen, baseline);
            pen += glyph.advance;
        }
        baseline += lineHeight;
    }
    return image;
}

// Both counters run from the start of the process and are never reset here.
std::size_t TextRasterizer::getImageCount() { return imageCount; }
std::size_t TextRasterizer::getGlyphRenderCount() { return glyphRenderCount; }

}  // namespace engine
