#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/geometry/Vec2.h"

namespace engine {

// Moves its node by a displacement in a number of parabolic hops of a height.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Vec2 m_end;

private:
    Vec2 m_delta;
    Vec2 m_start;
    float m_height;
    int m_jumps;
};

}  // namespace engine
