#pragma once

namespace engine {
class Event;
class Touch;
}  // namespace engine

// A node that hears every move of every touch once registered as swipeable, with whether
// the touch is over it, whoever owns the touch.
class KZSwipeableNodeInterface {
public:
    virtual void touchMoved(engine::Touch* touch, engine::Event* event, bool active) = 0;

protected:
    ~KZSwipeableNodeInterface() = default;
};
