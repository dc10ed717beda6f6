/*
 * Builds sprite frames that keep their texture alive for as long as they live, by a retain in the
 * constructor matched by one release in the destructor. Both factories end in the longer one,
 * which turns a null texture into a null frame.
 */
#include "engine/textures/SpriteFrame.h"

#include "engine/textures/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // Without sheet data the frame counts as unrotated and unshifted, its original size being that
    // of the rectangle.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    return texture ? createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize) : nullptr;
}

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : m_texture(texture), m_rect(rect), m_rotated(rotated), m_offset(offset), m_originalSize(originalSize) {
    // No null check here: whoever constructs a frame directly must pass a texture.
    m_texture->retain();
}

SpriteFrame::~SpriteFrame() { m_texture->release(); }

Texture2D* SpriteFrame::getTexture() const { return m_texture; }
const Rect& SpriteFrame::getRect() const { return m_rect; }
bool SpriteFrame::isRotated() const { return m_rotated; }
const Vec2& SpriteFrame::getOffset() const { return m_offset; }
const Size& SpriteFrame::getOriginalSize() const { return m_originalSize; }

}  // namespace engine
