#pragma once

#include "engine/geometry/Vec2.h"
#include "kzs/view/KZAutoStopCollidingActions.h"

// A node the player drags. When its touch ends or is cancelled the view controller moves
// it back to getDynamicPoint(0) (in its parent's space), then unlocks it and posts
// "tool.backInPlace". Point 1 is where it goes when it enters its target.
class KZDraggableNodeInterface : public KZAutoStopCollidingActions {
public:
    virtual engine::Vec2 getDynamicPoint(int index) = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual void resetBasePosition() {}
};
