/*
 * Lets drawing go into a canvas in memory and shows the result through a sprite. begin() makes
 * this object the active target with a transform from points to pixels, and the draw calls then
 * paint into the canvas through the current transform. end() copies the canvas into the sprite's
 * texture. begin() does not clear, so earlier drawing stays unless clear() is called.
 */
#include "engine/nodes/RenderTexture.h"

#include <cmath>

#include "engine/base/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Canvas.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

namespace engine {

namespace {

// Colour is scaled by the final alpha: an opaque red texel with a white tint at opacity 0.5 gives
// red 0.5 and alpha 0.5.
Canvas::Color premultiplied(const Color4B& texel, const Color3B& tint, float opacity) {
    float alpha = texel.a / 255.0f * opacity;
    return Canvas::Color{texel.r / 255.0f * tint.r / 255.0f * alpha,
                         texel.g / 255.0f * tint.g / 255.0f * alpha,
                         texel.b / 255.0f * tint.b / 255.0f * alpha, alpha};
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    // The size is checked here because the constructor does not check it.
    return width > 0 && height > 0 ? createAutoreleased<RenderTexture>(width, height) : nullptr;
}

RenderTexture* RenderTexture::getActive() { return dynamic_cast<RenderTexture*>(DrawTarget::getActive()); }

RenderTexture::RenderTexture(int width, int height)
    : m_width(width), m_height(height), m_canvas(std::make_unique<Canvas>(width, height)) {
    auto* texture = new Texture2D(std::string(), width, height);
    m_sprite = Sprite::createWithTexture(texture);
    // The sprite holds the texture from here on; the retain below is matched by the release in the
    // destructor.
    texture->release();
    m_sprite->retain();
    // end() uploads the canvas image unflipped, so the sprite turns it over; saveToFile asks for a
    // flipped image instead.
    m_sprite->setFlippedY(true);
    setContentSize(m_sprite->getContentSize());
}

RenderTexture::~RenderTexture() {
    // Must come before the release, because end() writes to the sprite's texture.
    if (m_drawing) end();
    m_sprite->release();
}

void RenderTexture::begin() {
    // Begins do not nest: a repeated one changes nothing, and a single end() closes the drawing.
    if (m_drawing) return;
    m_drawing = true;
    float scale = Director::getInstance()->getContentScaleFactor();
    // With a scale factor of 2, the point (10, 5) lands on pixel (20, 10).
    activate(AffineTransformMake(scale, 0, 0, scale, 0, 0));
}

void RenderTexture::beginWithClear(float red, float green, float blue, float alpha) {
    begin();
    clear(red, green, blue, alpha);
}

void RenderTexture::clear(float red, float green, float blue, float alpha) {
    // The canvas changes at once, even outside begin and end, but the sprite's texture receives it
    // when end() runs.
    m_canvas->clear(red, green, blue, alpha);
}

void RenderTexture::end() {
    if (!m_drawing) return;
    m_drawing = false;
    deactivate();
    Image* drawn = newImage(false);
    m_sprite->getTexture()->updateImage(drawn);
    drawn->release();
}

bool RenderTexture::isDrawing() const { return m_drawing; }

void RenderTexture::drawTexture(const Texture2D& texture, const Rect& pixelRect, const Size& size,
                                bool flippedX, bool flippedY, const Color3B& color, std::uint8_t opacity,
                                const BlendFunc& blend) {
    // A texture without an image in memory draws nothing.
    if (const Image* pixels = texture.getImage())
        drawImage(*pixels, pixelRect, size, flippedX, flippedY, color, opacity, blend);
}

void RenderTexture::drawImage(const Image& image, const Rect& pixelRect, const Size& size, bool flippedX,
                              bool flippedY, const Color3B& color, std::uint8_t opacity,
                              const BlendFunc& blend) {
    const AffineTransform* transform = currentTransform();
    if (!transform) return;
    float fade = opacity / 255.0f;
    // Area points to texels: the rectangle spans the area; its first row shows at the top.
    float texelsPerPointX = pixelRect.size.width / size.width;
    float texelsPerPointY = pixelRect.size.height / size.height;
    auto source = [&](float x, float y, Canvas::Color& out) {
        float across = flippedX ? size.width - x : x;
        // y runs upwards and rows downwards. For an area 10 high over 20 rows, y = 9.75 reads row
        // 0, or row 19 when flipped.
        float down = flippedY ? y : size.height - y;
        int column = static_cast<int>(std::floor(pixelRect.origin.x + across * texelsPerPointX));
        int row = static_cast<int>(std::floor(pixelRect.origin.y + down * texelsPerPointY));
        out = premultiplied(image.getPixel(column, row), color, fade);
        return true;
    };
    m_canvas->paint(*transform, size, source, blend);
}

void RenderTexture::fillRect(const Size& size, const Color3B& color, std::uint8_t opacity,
                             const BlendFunc& blend) {
    const AffineTransform* transform = currentTransform();
    if (!transform) return;
    // An opaque white texel leaves the tint unchanged, so opacity alone sets the alpha: 51 gives
    // 0.2.
    Canvas::Color fill = premultiplied(Color4B{255, 255, 255, 255}, color, opacity / 255.0f);
    m_canvas->paint(
        *transform, size,
        [&fill](float, float, Canvas::Color& out) {
            out = fill;
            return true;
        },
        blend);
}

Sprite* RenderTexture::getSprite() const { return m_sprite; }

// The caller owns the image and must release it, as end() and saveToFile do.
Image* RenderTexture::newImage(bool flipImage) const { return m_canvas->newImage(flipImage); }

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA) {
    // The name is recorded before the save is tried, so failed saves are listed too, and repeated
    // names appear again.
    m_savedFiles.push_back(fileName);
    Image* image = newImage(true);
    bool saved = image->saveToFile(fileName, !isRGBA);
    image->release();
    return saved;
}

const std::vector<std::string>& RenderTexture::getSavedFiles() const { return m_savedFiles; }

}  // namespace engine
