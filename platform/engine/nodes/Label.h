#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/nodes/TextAlignment.h"

namespace engine {

class Image;

// A line or block of text, in a TrueType font or a bitmap font file. The content size is the
// dimensions when given, else an estimate of half the font size a character and the font
// size (a bitmap font's line height) a line, lines wrapped at the width when one is set.
// Drawn into a render target, the text shows in the system's sans-serif font at the font
// size, placed in the content size by the alignments, in the label's colour. The text is
// rasterized when first drawn and kept until its text, font, size, wrap width or the content
// scale changes.
class Label : public Node {
public:
    enum class Kind { TTF, BMFONT };

    static Label* createWithTTF(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // Null when the font file is not in the asset folder.
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, float width = 0);
    explicit Label(Kind kind);
    ~Label() override;

    Kind getKind() const;
    virtual void setString(const std::string& text);
    const std::string& getString() const;
    // The TrueType font name, or the bitmap font file.
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const;
    void setFontSize(float fontSize);
    float getFontSize() const;
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const;
    void setWidth(float width);
    float getWidth() const;
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const;
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const;
    void draw(DrawTarget& target) override;

private:
    // What the kept text image was rasterized from.
    struct Raster {
        std::string text;
        std::string fontName;
        float pixelSize = 0;
        float wrapWidth = 0;
        bool operator==(const Raster& other) const;
    };

    bool initWithBMFont(const std::string& fontFile);
    void updateContentSize();
    // The text rasterized for the current settings, made again only when they changed.
    const Image* textImage(float contentScale);

    Kind m_kind;
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12;
    Size m_dimensions;
    float m_width = 0;
    TextHAlignment m_hAlignment = TextHAlignment::LEFT;
    TextVAlignment m_vAlignment = TextVAlignment::TOP;
    Raster m_raster;
    Image* m_textImage = nullptr;
};

}  // namespace engine
