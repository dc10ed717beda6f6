#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

namespace engine {

// A nine-patch image: corners kept, edges and centre stretched to the preferred size.
// Its content size is the preferred size.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    // Null when the file is not in the asset folder.
    static Scale9Sprite* create(const std::string& fileName);
    static Scale9Sprite* create(const std::string& fileName, const Rect& capInsets);
    // Null when the frame is not in the sprite-frame cache.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    Scale9Sprite();
    ~Scale9Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& fileName, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // The image being stretched.
    Sprite* getSprite() const;
    // Its size before stretching.
    Size getOriginalSize() const;
    void setPreferredSize(const Size& size);
    Size getPreferredSize() const;
    // The centre part, in the image's points; zero means the middle third each way.
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const;
    float getInsetLeft() const;
    float getInsetRight() const;
    float getInsetTop() const;
    float getInsetBottom() const;
    // The image in nine parts over the content size: the corners as they are, the edges
    // stretched along them, the centre both ways; in the displayed colour and opacity.
    void draw(DrawTarget& target) override;

private:
    bool initWithSprite(Sprite* sprite, const Rect& capInsets);

    Sprite* m_sprite = nullptr;
    Rect m_capInsets;
};

}  // namespace engine
