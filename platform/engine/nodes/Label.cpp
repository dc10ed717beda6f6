/*
 * Measures, rasterizes and places a piece of text as a node. Setters that affect the size end in
 * updateContentSize, which estimates it from character counts without asking the rasterizer, so
 * the estimate and the drawn text can differ. draw gets its pixels from textImage, which reuses
 * the last image while its inputs are the same, and aligns them inside the content size. A bitmap
 * font file supplies the line height that serves as the font size.
 */
#include "engine/nodes/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/nodes/DrawTarget.h"
#include "engine/textures/Image.h"
#include "engine/textures/TextRasterizer.h"

namespace engine {

namespace {
const float kDefaultBitmapLineHeight = 24;

// A two-byte letter such as é is C3 A9 and counts once, as A9 masked with C0 gives 80.
std::size_t characterCount(const std::string& line) {
    // UTF-8 continuation bytes do not start a character.
    return std::count_if(line.begin(), line.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
}

float lineHeightOfFontFile(const std::string& text) {
    std::string::size_type at = text.find("lineHeight=");
    // The 11 skips the searched key itself. strtof stops at the first character that is not part
    // of a number and gives 0 when it finds none, which leads to the default below.
    float height = at == std::string::npos ? 0 : std::strtof(text.c_str() + at + 11, nullptr);
    return height > 0 ? height : kDefaultBitmapLineHeight;
}
}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = createAutoreleased<Label>(Kind::TTF);
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    label->m_dimensions = dimensions;
    label->m_hAlignment = hAlignment;
    label->m_vAlignment = vAlignment;
    // Comes last, because the content size is worked out from the fields set above.
    label->setString(text);
    return label;
}

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text,
                               TextHAlignment hAlignment, float width) {
    auto* label = new Label(Kind::BMFONT);
    if (!label->initWithBMFont(fontFile)) return autoreleasedIfInitialised(label, false);
    label->m_hAlignment = hAlignment;
    label->m_width = width;
    label->setString(text);
    return autoreleasedIfInitialised(label, true);
}

Label::Label(Kind kind) : m_kind(kind) { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

Label::~Label() {
    if (m_textImage) m_textImage->release();
}

Label::Kind Label::getKind() const { return m_kind; }

void Label::setString(const std::string& text) {
    m_text = text;
    updateContentSize();
}

const std::string& Label::getString() const { return m_text; }

void Label::setFontName(const std::string& fontName) {
    // For a bitmap font the size follows the new file as well; a file that reads as empty leaves
    // the old name and size in place.
    if (m_kind == Kind::BMFONT)
        initWithBMFont(fontName);
    else
        m_fontName = fontName;
    updateContentSize();
}

const std::string& Label::getFontName() const { return m_fontName; }

void Label::setFontSize(float fontSize) {
    m_fontSize = fontSize;
    updateContentSize();
}

float Label::getFontSize() const { return m_fontSize; }

void Label::setDimensions(const Size& dimensions) {
    m_dimensions = dimensions;
    updateContentSize();
}

const Size& Label::getDimensions() const { return m_dimensions; }

void Label::setWidth(float width) {
    m_width = width;
    updateContentSize();
}

float Label::getWidth() const { return m_width; }
// The alignments are read at each draw and change neither the content size nor the pixels, so
// nothing is worked out again here.
void Label::setHorizontalAlignment(TextHAlignment alignment) { m_hAlignment = alignment; }
TextHAlignment Label::getHorizontalAlignment() const { return m_hAlignment; }
void Label::setVerticalAlignment(TextVAlignment alignment) { m_vAlignment = alignment; }
TextVAlignment Label::getVerticalAlignment() const { return m_vAlignment; }

bool Label::Raster::operator==(const Raster& other) const {
    // Exact float comparison is enough, as equal settings go through the same multiplication in
    // textImage.
    return pixelSize == other.pixelSize && wrapWidth == other.wrapWidth && text == other.text &&
           fontName == other.fontName;
}

// Rasterized at the target's pixel density, then placed in the content size by the alignments.
void Label::draw(DrawTarget& target) {
    const float scale = Director::getInstance()->getContentScaleFactor();
    const Image* text = textImage(scale);
    if (!text) return;
    const Size box = getContentSize();
    // Turns pixels back into points: at a scale of 2 an image 200 pixels wide covers 100 points.
    const Size size(text->getWidth() / scale, text->getHeight() / scale);
    // In a box 100 wide, text 60 wide starts at 0, 20 or 40. Text wider than the box gets a
    // negative x when centred and spills over evenly on both sides.
    const float x = m_hAlignment == TextHAlignment::LEFT     ? 0
                    : m_hAlignment == TextHAlignment::CENTER ? (box.width - size.width) / 2
                                                             : box.width - size.width;
    const float y = m_vAlignment == TextVAlignment::TOP      ? box.height - size.height
                    : m_vAlignment == TextVAlignment::CENTER ? (box.height - size.height) / 2
                                                             : 0;
    target.pushTransform(AffineTransformMake(1, 0, 0, 1, x, y));
    target.drawImage(*text,
                     Rect(0, 0, static_cast<float>(text->getWidth()), static_cast<float>(text->getHeight())),
                     size, false, false, getDisplayedColor(), getDisplayedOpacity(), BlendFunc());
    target.popTransform();
}

const Image* Label::textImage(float contentScale) {
    const float wrapWidth = m_dimensions.width > 0 ? m_dimensions.width : m_width;
    Raster wanted{m_text, m_fontName, m_fontSize * contentScale, wrapWidth * contentScale};
    // A null image is remembered too, so text that gave none is not tried again until one of the
    // inputs changes.
    if (wanted == m_raster) return m_textImage;
    if (m_textImage) m_textImage->release();
    m_textImage = TextRasterizer::newImage(wanted.text, wanted.pixelSize, wanted.wrapWidth);
    m_raster = std::move(wanted);
    return m_textImage;
}

bool Label::initWithBMFont(const std::string& fontFile) {
    std::string text = FileUtils::getInstance()->getStringFromFile(fontFile);
    if (text.empty()) return false;
    m_fontName = fontFile;
    m_fontSize = lineHeightOfFontFile(text);
    return true;
}

void Label::updateContentSize() {
    if (m_dimensions.width > 0 && m_dimensions.height > 0) {
        setContentSize(m_dimensions);
        return;
    }
    float characterWidth = m_fontSize / 2;
    float wrapWidth = m_dimensions.width > 0 ? m_dimensions.width : m_width;
    float widest = 0;
    float lines = 0;
    std::istringstream text(m_text);
    for (std::string line; std::getline(text, line);) {
        float width = characterCount(line) * characterWidth;
        // At font size 20 a character is taken as 10 wide, so 25 characters wrapped at 100 measure
        // 250, which makes three lines and a width of 100.
        if (wrapWidth > 0 && width > wrapWidth) {
            lines += std::ceil(width / wrapWidth);
            width = wrapWidth;
        } else {
            lines += 1;
        }
        widest = std::max(widest, width);
    }
    // Empty text yields no lines at all, and the minimum of 1 still gives it the height of one.
    float height = m_dimensions.height > 0 ? m_dimensions.height : std::max(lines, 1.0f) * m_fontSize;
    setContentSize(Size(widest, height));
}

}  // namespace engine
