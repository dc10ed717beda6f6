/*
 * Holds a retained texture, the rectangle of it to show and perhaps a retained frame, and turns
 * them into one drawTexture call. The create functions run one of the init functions, which lead
 * to setTexture with setTextureRect, or to setSpriteFrame. setTextureRect also sets the content
 * size and clears the rotated flag, so setSpriteFrame calls it before writing its own values for
 * both. Texture and frame are counted separately, and each is released when replaced or when the
 * sprite is destroyed.
 */
#include "engine/nodes/Sprite.h"

#include "engine/base/Director.h"
#include "engine/nodes/DrawTarget.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace engine {

namespace {
// An empty rectangle for a null texture lets initWithTexture accept null and give a sprite of zero
// size.
Rect wholeOf(const Texture2D* texture) {
    return texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
}
}  // namespace

Sprite* Sprite::create() {
    return createInitialisedBy<Sprite>([](Sprite& sprite) { return sprite.init(); });
}

Sprite* Sprite::create(const std::string& fileName) {
    return createInitialisedBy<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(fileName); });
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect) {
    return createInitialisedBy<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(fileName, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // The texture is tested here because initWithTexture succeeds with null; without the test a
    // missing texture would yield an empty sprite instead of a failed create.
    return createInitialisedBy<Sprite>(
        [&](Sprite& sprite) { return texture && sprite.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createInitialisedBy<Sprite>(
        [&](Sprite& sprite) { return texture && sprite.initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createInitialisedBy<Sprite>([&](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

Sprite::Sprite() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

Sprite::~Sprite() {
    if (m_texture) m_texture->release();
    if (m_frame) m_frame->release();
}

bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO); }
bool Sprite::initWithTexture(Texture2D* texture) { return initWithTexture(texture, wholeOf(texture)); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(fileName);
    // A null from the cache fails the init before the sprite's texture or rectangle is touched.
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& fileName, const Rect& rect) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(fileName);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    // Retain comes before release, so setting the texture already held cannot free it in between.
    // The last frame set stays in m_frame even if the new texture is not its own.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

Texture2D* Sprite::getTexture() const { return m_texture; }

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    m_rectRotated = false;
    setContentSize(rect.size);
}

const Rect& Sprite::getTextureRect() const { return m_rect; }
bool Sprite::isTextureRectRotated() const { return m_rectRotated; }

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Null leaves the current picture in place, so setting a frame by a name the cache does not
    // find changes nothing.
    if (!frame) return;
    frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
    // Has to follow setTextureRect, which clears the flag and makes the content size that of the
    // rectangle. A frame with a 20 by 10 rectangle and an original size of 24 by 16 ends with a
    // content size of 24 by 16.
    m_rectRotated = frame->isRotated();
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

SpriteFrame* Sprite::getSpriteFrame() const { return m_frame; }

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares texture and rectangle, not the frame pointer, so another frame object for the same
    // area counts as displayed, and the last frame set stops counting once the texture or
    // rectangle is changed.
    return frame && frame->getTexture() == m_texture && frame->getRect() == m_rect;
}

void Sprite::setFlippedX(bool flipped) { m_flippedX = flipped; }
void Sprite::setFlippedY(bool flipped) { m_flippedY = flipped; }
bool Sprite::isFlippedX() const { return m_flippedX; }
bool Sprite::isFlippedY() const { return m_flippedY; }
void Sprite::setBlendFunc(const BlendFunc& blendFunc) { m_blendFunc = blendFunc; }
const BlendFunc& Sprite::getBlendFunc() const { return m_blendFunc; }

void Sprite::draw(DrawTarget& target) {
    Size points = m_texture ? m_texture->getContentSize() : Size();
    // Stops an empty sprite here, before its null texture is used or its zero size divides.
    if (points.width <= 0 || points.height <= 0) return;
    float toPixelsX = m_texture->getPixelsWide() / points.width;
    float toPixelsY = m_texture->getPixelsHigh() / points.height;
    // Texture rectangles are kept in points, and the target wants pixels. A texture 100 points and
    // 200 pixels wide has a factor of 2, so x 10 and width 30 become 20 and 60, while the drawn
    // size stays 30 points.
    Rect pixelRect(m_rect.origin.x * toPixelsX, m_rect.origin.y * toPixelsY, m_rect.size.width * toPixelsX,
                   m_rect.size.height * toPixelsY);
    target.drawTexture(*m_texture, pixelRect, m_rect.size, m_flippedX, m_flippedY, getDisplayedColor(),
                       getDisplayedOpacity(), m_blendFunc);
}

}  // namespace engine
