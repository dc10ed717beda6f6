#pragma once

#include <cstddef>
#include <string>

namespace engine {

class Image;

// Draws text with a TrueType font (the system's free sans-serif font) into a new image: white
// glyphs whose alpha is their coverage, lines broken at '\n' and, when a width is given, wrapped
// between words to stay within it. Sizes are in pixels. Each glyph is rendered once per size
// and kept for the process (up to a few thousand glyphs, then the kept ones start again).
class TextRasterizer {
public:
    // Null when the text is empty or the font cannot be read; the caller releases the image.
    static Image* newImage(const std::string& text, float pixelSize, float wrapWidth = 0);
    // Since the process started: the images made, and the glyphs the font rendered for them.
    static std::size_t getImageCount();
    static std::size_t getGlyphRenderCount();
};

}  // namespace engine
