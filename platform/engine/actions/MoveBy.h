/*
 * Declares a straight move whose end point a subclass can replace.
 */
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/geometry/Vec2.h"

namespace engine {

// Moves its node by a displacement.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    // Filled in by startWithTarget; MoveTo overwrites it after that call.
    Vec2 m_end;

private:
    Vec2 m_delta;
    Vec2 m_start;
};

}  // namespace engine
