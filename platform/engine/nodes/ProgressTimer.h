#pragma once

#include "engine/nodes/Node.h"

namespace engine {

class Sprite;

// Shows part of a sprite by a percentage: a sweep round the midpoint (radial) or a bar
// growing from the midpoint along the change rate's axes. Its size is the sprite's.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    explicit ProgressTimer(Sprite* sprite);
    ~ProgressTimer() override;

    Sprite* getSprite() const;
    void setSprite(Sprite* sprite);
    void setType(Type type);
    Type getType() const;
    // Held within 0..100.
    void setPercentage(float percentage);
    float getPercentage() const;
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const;
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const;
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const;

    // A bar draws the shown part of its sprite's image; a radial sweep is not drawn.
    void draw(DrawTarget& target) override;

private:
    Sprite* m_sprite = nullptr;
    Type m_type = Type::RADIAL;
    float m_percentage = 0;
    Vec2 m_midpoint = Vec2::ANCHOR_MIDDLE;
    Vec2 m_barChangeRate = Vec2(1, 1);
    bool m_reverse = false;
};

}  // namespace engine
