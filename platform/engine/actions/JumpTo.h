#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

// Hops its node to a position.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;

private:
    Vec2 m_position;
};

}  // namespace engine
