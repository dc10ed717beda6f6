#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Moves its node to a position.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    Vec2 m_position;
};

}  // namespace engine
