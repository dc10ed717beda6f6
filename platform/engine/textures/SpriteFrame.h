/*
 * Describes one piece of a texture as values fixed at construction and read through getters. The
 * frame shares ownership of the texture, so the pointer it returns is good while the frame lives.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/geometry/Rect.h"
#include "engine/geometry/Size.h"
#include "engine/geometry/Vec2.h"

namespace engine {

class Texture2D;

// A rectangle of a texture shown by a sprite, as a sprite sheet lists it.
class SpriteFrame : public Ref {
public:
    // Both factories return null for a null texture, and otherwise an autoreleased frame that
    // callers must retain to keep.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const;
    const Rect& getRect() const;
    bool isRotated() const;
    const Vec2& getOffset() const;
    const Size& getOriginalSize() const;

private:
    // Holds one reference, given back in the destructor.
    Texture2D* m_texture;
    Rect m_rect;
    bool m_rotated;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace engine
