/*
 * Draws sprites or scenes into an off-screen target and, where pixels matter, reads the target
 * back as an image to measure or rewrite byte by byte. An image becomes a sprite, the sprite is
 * drawn by a callback between the target's begin and end, and the result is either saved from the
 * target or handed back as a new image. The functions that change pixels do so in that fresh copy,
 * so the source image stays as it was. The masked scene with cropping chains the others: draw,
 * erase, crop to the opaque area, fit, save.
 */
#include "app/imaging/ImageUtils.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/BlendFunc.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"

namespace ImageUtils {

namespace {

// What is drawn with this adds no colour of its own; it multiplies what is already in the target
// by 1 minus its alpha. Alpha 255 leaves nothing, alpha 0 leaves the target as it was, and values
// between erase in part. The target must therefore be filled first.
const engine::BlendFunc kEraseWhereOpaque{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA};

// An autoreleased sprite showing the image's pixels.
engine::Sprite* spriteOf(engine::Image* image) {
    auto* texture = new engine::Texture2D();
    engine::Sprite* sprite =
        texture->initWithImage(image) ? engine::Sprite::createWithTexture(texture) : nullptr;
    // Drops the reference that came from new. The sprite holds its own, so the texture lives as
    // long as the sprite; when the image could not be loaded there is no sprite and the texture
    // goes here.
    texture->release();
    return sprite;
}

// Draws into a new target of the size; null for a size below one pixel.
engine::RenderTexture* render(int width, int height, const ClearColor& clear,
                              const std::function<void()>& draw) {
    // The callback runs before this function returns, between begin and end, so the callers'
    // lambdas can hold plain pointers to their sprites.
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    if (!target) return nullptr;
    target->beginWithClear(clear.r, clear.g, clear.b, clear.a);
    draw();
    target->end();
    return target;
}

// The default clear colour has alpha 0, so whatever the callback does not cover stays transparent,
// which getOpaqueArea and the pixel loops depend on. The image is the caller's to release.
engine::Image* renderToImage(int width, int height, const std::function<void()>& draw) {
    engine::RenderTexture* target = render(width, height, ClearColor(), draw);
    return target ? target->newImage(true) : nullptr;
}

// A side from a size, else from the sprite's bounding box, rounded.
int sideOf(float given, float fallback) {
    // A given size of 6.4 becomes 6 and 5.6 becomes 6; 0 or less takes the fallback.
    return static_cast<int>(std::lround(given > 0 ? given : fallback));
}

std::uint8_t byteOf(float channel) {
    // Rounding comes before the clamp, because the division in createOverlayFromImage can carry a
    // channel slightly past 1: 1.002 gives 256, held at 255, where a bare cast to a byte would
    // wrap to 0.
    int value = static_cast<int>(std::lround(channel * 255));
    fixRGBAValue(value);
    return static_cast<std::uint8_t>(value);
}

}  // namespace

// Shared by the cropping and the fitting variant, which differ only in the choice between the
// smaller and the larger of the two scales.
engine::Image* scaleImageToTargetSize(engine::Image* image, const engine::Size& size, bool fit, int margin) {
    if (!image || image->getWidth() <= 0) return nullptr;
    float scale = 1.0f;
    // An image that already has the target's size skips this block, so its margin is ignored and
    // its pixels are not resampled.
    if (image->getWidth() != size.width || image->getHeight() != size.height) {
        // The margin counts on both sides. A 20 x 10 image for 14 x 14 with margin 2 gives 10 / 20
        // = 0.5 and 10 / 10 = 1: fitting takes 0.5 and shows the whole image, covering takes 1 and
        // lets the sides overhang.
        float scaleX = (size.width - 2 * margin) / image->getWidth();
        float scaleY = (size.height - 2 * margin) / image->getHeight();
        scale = fit ? std::min(scaleX, scaleY) : std::max(scaleX, scaleY);
    }
    engine::Sprite* sprite = spriteOf(image);
    sprite->setScale(scale);
    sprite->setPosition(size.width / 2, size.height / 2);
    // The cast cuts fractions off, so a width of 0.5 becomes 0, no target is made and the result
    // is null.
    return renderToImage(static_cast<int>(size.width), static_cast<int>(size.height),
                         [sprite] { sprite->visit(); });
}

engine::Image* cropAndScaleImageToTargetSize(engine::Image* image, const engine::Size& size, int margin) {
    return scaleImageToTargetSize(image, size, false, margin);
}

engine::Image* scaleImageToFitTargetSize(engine::Image* image, const engine::Size& size, int margin) {
    return scaleImageToTargetSize(image, size, true, margin);
}

// Whole pixels: a single opaque pixel is one pixel wide and high, not an empty area.
engine::Rect getOpaqueArea(engine::Image* image) {
    if (!image) return engine::Rect();
    // The bounds start inside out, so the first pixel with alpha sets all four. If right is still
    // -1 after the loops, no such pixel was found.
    int left = image->getWidth(), right = -1, top = image->getHeight(), bottom = -1;
    for (int row = 0; row < image->getHeight(); ++row)
        for (int column = 0; column < image->getWidth(); ++column) {
            // Even alpha 1 counts as opaque here.
            if (image->getPixel(column, row).a == 0) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    if (right < 0) return engine::Rect();
    // Rows run from the top but the rectangle is measured from the bottom: in a 10 high image with
    // only row 7 filled, y is 10 - 1 - 7 = 2. The + 1 is there because both bounds are inclusive.
    return engine::Rect(left, image->getHeight() - 1 - bottom, right - left + 1, bottom - top + 1);
}

engine::Image* cropImage(engine::Image* image) {
    engine::Rect area = getOpaqueArea(image);
    int x0 = static_cast<int>(area.origin.x), x1 = static_cast<int>(area.origin.x + area.size.width);
    int y0 = static_cast<int>(area.origin.y), y1 = static_cast<int>(area.origin.y + area.size.height);
    // Catches a null image as well, since getOpaqueArea gives an empty rectangle for it; the image
    // must not be touched before this check.
    if (x1 <= x0 || y1 <= y0) return nullptr;
    engine::Sprite* sprite = spriteOf(image);
    // The area's exact middle, so odd sizes keep whole pixels.
    sprite->setAnchorPoint(
        engine::Vec2((x0 + x1) / 2.0f / image->getWidth(), (y0 + y1) / 2.0f / image->getHeight()));
    // The anchor on the area's middle goes to the target's middle, and the target's edges cut off
    // the rest. For columns 3 to 5 of a 10 wide image, x0 is 3 and x1 is 6, the anchor is 0.45 and
    // the position 1.5, so column 3 lands on column 0.
    sprite->setPosition((x1 - x0) / 2.0f, (y1 - y0) / 2.0f);
    return renderToImage(x1 - x0, y1 - y0, [sprite] { sprite->visit(); });
}

bool createMaskFromImage(const std::string& source, const std::string& output, const engine::Size& size,
                         const ClearColor& color) {
    if (source.empty() || output.empty()) return false;
    engine::Sprite* sprite = engine::Sprite::create(source);
    if (!sprite) return false;
    engine::Rect box = sprite->getBoundingBox();
    // Only the target takes the given size. The sprite is centred without scaling, so a larger
    // target keeps a border of plain colour around the shape.
    int width = sideOf(size.width, box.size.width), height = sideOf(size.height, box.size.height);
    sprite->setPosition(width / 2.0f, height / 2.0f);
    sprite->setBlendFunc(kEraseWhereOpaque);
    // The colour comes in as the target's clear colour; the sprite drawn over it only takes away.
    engine::RenderTexture* target = render(width, height, color, [sprite] { sprite->visit(); });
    return target && target->saveToFile(output, true);
}

bool createOverlayFromImage(const std::string& source, const std::string& shadePath,
                            const std::string& colorPath) {
    if (source.empty() || shadePath.empty() || colorPath.empty()) return false;
    engine::Sprite* sprite = engine::Sprite::create(source);
    if (!sprite) return false;
    engine::Rect box = sprite->getBoundingBox();
    // The 0 makes sideOf take the sprite's own size.
    int width = sideOf(0, box.size.width), height = sideOf(0, box.size.height);
    sprite->setPosition(width / 2.0f, height / 2.0f);
    engine::RenderTexture* target = render(width, height, ClearColor(), [sprite] { sprite->visit(); });
    if (!target) return false;
    // Two copies of the same drawing. Each pixel is read from the shade copy before it is
    // overwritten there, and the result for the colour copy is worked out from that one reading.
    engine::Image* shade = target->newImage(true);
    engine::Image* colour = target->newImage(true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            engine::Color4B pixel = shade->getPixel(x, y);
            // Both copies already hold the transparent pixel, so it needs no change.
            if (pixel.a == 0) continue;
            float r = pixel.r / 255.0f, g = pixel.g / 255.0f, b = pixel.b / 255.0f, a = pixel.a / 255.0f;
            // The shade's alpha, min(1 - max(r, g, b), a), counted in whole bytes.
            int shadeByte = std::min(255 - std::max({pixel.r, pixel.g, pixel.b}), static_cast<int>(pixel.a));
            float s = shadeByte / 255.0f;
            shade->setPixel(x, y, engine::Color4B{0, 0, 0, static_cast<std::uint8_t>(shadeByte)});
            float colourAlpha = a;
            // A shade of 255 occurs only for opaque black. There 1 - s is 0 and the division below
            // would fail, so the colour layer keeps the black pixel at full alpha.
            if (shadeByte != 255) {
                // Solves a = s + (1 - s) * colourAlpha, the alpha of the black shade drawn on top
                // of the colour layer. Opaque grey 128 has shade 127, and its colour alpha comes
                // out as 1.
                colourAlpha = (a - s) / (1 - s);
                // At 0 the shade carries the whole pixel, as for black with alpha 100, and k would
                // be 0.
                if (colourAlpha > 0) {
                    // The share of the colour layer that still shows through the shade. Dividing
                    // by it brightens the colour to make up for the black above: for grey 128, k
                    // is 128 / 255 and each channel becomes 1, so white under shade 127 gives the
                    // grey again.
                    float k = (1 - s) * colourAlpha;
                    r = a * r / k;
                    g = a * g / k;
                    b = a * b / k;
                }
            }
            colour->setPixel(x, y, engine::Color4B{byteOf(r), byteOf(g), byteOf(b), byteOf(colourAlpha)});
        }
    // The colour layer is not written when saving the shade fails, but both images are released
    // either way. An image's saveToFile takes false where the render target's takes true; both
    // keep the alpha.
    bool saved = shade->saveToFile(shadePath, false) && colour->saveToFile(colorPath, false);
    shade->release();
    colour->release();
    return saved;
}

// Changes the caller's variable in place: -5 becomes 0 and 300 becomes 255.
void fixRGBAValue(int& value) { value = std::clamp(value, 0, 255); }

bool createMaskedImageFromScene(engine::Node* scene, const std::string& mask, const std::string& output,
                                const engine::Vec2& point, float scaleX, float scaleY,
                                const engine::Size& size, bool crop) {
    // Every check that can fail before drawing comes ahead of the first change to the scene, so an
    // early false leaves it untouched.
    if (!scene || output.empty() || mask.empty()) return false;
    engine::Sprite* maskSprite = engine::Sprite::create(mask);
    if (!maskSprite) return false;
    engine::Rect maskBox = maskSprite->getBoundingBox();
    int width = sideOf(size.width, maskBox.size.width), height = sideOf(size.height, maskBox.size.height);
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    if (!target) return false;
    target->begin();
    // Copies of what is about to change, taken before the first setter; the scene is a live node
    // that belongs to the caller.
    const engine::Vec2 position = scene->getPosition(), anchor = scene->getAnchorPoint();
    const float oldScaleX = scene->getScaleX(), oldScaleY = scene->getScaleY();
    engine::Size sceneSize = scene->getBoundingBox().size;
    // The anchor is the point as a fraction of the scene's box, 4 of 8 giving 0.5; a side of 0
    // gives 0 instead of a division by zero.
    scene->setAnchorPoint(engine::Vec2(sceneSize.width > 0 ? point.x / sceneSize.width : 0,
                                       sceneSize.height > 0 ? point.y / sceneSize.height : 0));
    // For a target 4 wide and a point at x 4 the position is 2 - 4 = -2, which at scale 1 brings
    // the scene's x 4 to the target's middle.
    scene->setPosition(width / 2.0f - point.x, height / 2.0f - point.y);
    scene->setScaleX(scaleX);
    scene->setScaleY(scaleY);
    scene->visit();
    // Put back straight after the draw and ahead of the saving, which can fail, so that no return
    // leaves the scene moved.
    scene->setPosition(position);
    scene->setScaleX(oldScaleX);
    scene->setScaleY(oldScaleY);
    scene->setAnchorPoint(anchor);
    maskSprite->setPosition(width / 2.0f, height / 2.0f);
    maskSprite->setBlendFunc(kEraseWhereOpaque);
    // Has to follow the scene: the blend erases only what has been drawn already.
    maskSprite->visit();
    target->end();
    if (!crop) return target->saveToFile(output, true);
    engine::Image* drawn = target->newImage(true);
    engine::Image* cropped = cropImage(drawn);
    // The margin leaves 90 x 110. A cropped area of 2 x 4 is scaled by min(45, 27.5) = 27.5 to 55
    // x 110. If the mask erased everything, cropped is null, nothing is written and the answer is
    // false.
    engine::Image* fitted =
        cropped ? scaleImageToTargetSize(cropped, engine::Size(100, 120), true, 5) : nullptr;
    bool saved = fitted && fitted->saveToFile(output, false);
    // All three are owned here, and those after a failed step are null.
    for (engine::Image* image : {drawn, cropped, fitted})
        if (image) image->release();
    return saved;
}

engine::Image* createGrayScaleImage(engine::Sprite* sprite) {
    if (!sprite || !sprite->getTexture()) return nullptr;
    engine::Size size = sprite->getTexture()->getContentSize();
    // The sprite is drawn where it stands, so it fills the image only if the caller has put its
    // middle at half the texture's size.
    engine::Image* image = renderToImage(static_cast<int>(size.width), static_cast<int>(size.height),
                                         [sprite] { sprite->visit(); });
    if (!image) return nullptr;
    for (int y = 0; y < image->getHeight(); ++y)
        for (int x = 0; x < image->getWidth(); ++x) {
            engine::Color4B pixel = image->getPixel(x, y);
            // The sum is made in int, so it cannot overflow a byte, and the division rounds down:
            // 30, 60 and 91 give 60.
            auto grey = static_cast<std::uint8_t>((pixel.r + pixel.g + pixel.b) / 3);
            image->setPixel(x, y, engine::Color4B{grey, grey, grey, pixel.a});
        }
    return image;
}

engine::Image* createMaskedImageFromSprite(engine::Image* source, engine::Sprite* mask,
                                           const engine::Vec2& offset) {
    if (!source || !mask || source->getWidth() <= 0) return nullptr;
    engine::Size box = mask->getBoundingBox().size;
    // The caller's sprite is moved to the target's middle and stays there after the call.
    mask->setPosition(box.width / 2, box.height / 2);
    engine::Image* result =
        renderToImage(static_cast<int>(box.width), static_cast<int>(box.height), [mask] { mask->visit(); });
    if (!result) return nullptr;
    const int sourceWidth = source->getWidth(), sourceHeight = source->getHeight();
    // The first pixel of the copy, from the top left of the source, counted in pixels, not in
    // bytes, so a fractional offset cannot start the copy between a pixel's channels.
    auto first = static_cast<long>(offset.x + (sourceHeight - offset.y - box.height) * sourceWidth);
    // Rounds down for negative numbers too, where plain division would round towards zero. With a
    // source 6 wide, -7 gives row -2 and column 5, so the column stays within 0 to 5.
    long firstRow = first >= 0 ? first / sourceWidth : -((-first + sourceWidth - 1) / sourceWidth);
    long firstColumn = first - firstRow * sourceWidth;
    for (int j = 0; j < result->getHeight(); ++j)
        for (int i = 0; i < result->getWidth(); ++i) {
            engine::Color4B pixel = result->getPixel(i, j);
            if (pixel.a == 0) continue;
            long column = firstColumn + i, row = firstRow + j;
            // Checks column and row separately, so a mask reaching past the right edge turns
            // transparent there instead of taking pixels from the start of the next row.
            if (column < 0 || row < 0 || column >= sourceWidth || row >= sourceHeight) {
                result->setPixel(i, j, engine::Color4B{0, 0, 0, 0});
                continue;
            }
            engine::Color4B from = source->getPixel(static_cast<int>(column), static_cast<int>(row));
            // Colour from the source, alpha from the mask, so soft mask edges stay soft. The
            // source's own alpha is not used.
            result->setPixel(i, j, engine::Color4B{from.r, from.g, from.b, pixel.a});
        }
    return result;
}

}  // namespace ImageUtils
