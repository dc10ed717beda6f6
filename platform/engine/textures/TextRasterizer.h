#pragma once

#include <string>

namespace engine {

class Image;

// Draws text with a TrueType font (the system's free sans-serif font) into a new image: white
// glyphs whose alpha is their coverage, lines broken at '\n' and, when a width is given, wrapped
// between words to stay within it. Sizes are in pixels.
class TextRasterizer {
public:
    // Null when the text is empty or the font cannot be read; the caller releases the image.
    static Image* newImage(const std::string& text, float pixelSize, float wrapWidth = 0);
};

}  // namespace engine
