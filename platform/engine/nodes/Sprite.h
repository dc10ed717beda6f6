#pragma once

#include <string>

#include "engine/base/BlendFunc.h"
#include "engine/nodes/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A node showing a rectangle of a texture, centred on its position by default. Its
// content size is the rectangle's size.
class Sprite : public Node {
public:
    static Sprite* create();
    // Null when the file is not in the asset folder.
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the frame is not in the sprite-frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    Sprite();
    ~Sprite() override;

    bool init() override;
    // A null texture makes an empty sprite.
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithFile(const std::string& fileName);
    bool initWithFile(const std::string& fileName, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Keeps the texture rectangle; set it as well for a new image.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const;
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const;
    bool isTextureRectRotated() const;
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const;  // the frame last set, if any
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const;
    bool isFlippedY() const;
    void setBlendFunc(const BlendFunc& blendFunc);
    const BlendFunc& getBlendFunc() const;
    // Shows the texture rectangle over the content size, in the displayed colour and opacity.
    void draw(DrawTarget& target) override;

private:
    Texture2D* m_texture = nullptr;
    SpriteFrame* m_frame = nullptr;
    Rect m_rect;
    bool m_rectRotated = false;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendFunc m_blendFunc;
};

}  // namespace engine
