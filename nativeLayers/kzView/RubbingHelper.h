#pragma once

#include "engine/geometry/Vec2.h"

namespace engine {
class Node;
}

namespace Nuzzlepod {

// Decides which finger movements over a target count as rubs: touching a new target, and
// every turn back on either axis after a move of at least three percent of the window.
// The tools hand in touches in pixels while the thresholds stay in points, so a dense
// screen counts a rub after less finger travel.
class RubbingHelper {
public:
    virtual ~RubbingHelper() = default;
    virtual bool isRubbingTarget(const engine::Vec2& point, engine::Node* target, bool colliding);

private:
    int m_xDirection = 1;
    int m_yDirection = 1;
    engine::Vec2 m_lastPoint;
    engine::Node* m_lastTarget = nullptr;  // compared only, never used
};

}  // namespace Nuzzlepod
