#pragma once

namespace engine {
class Event;
class Touch;
}  // namespace engine

// A node the view controller hands touches to once it is registered: touchBegan answers
// whether the node takes the touch; a taken touch's moves, end or cancellation follow.
class KZTouchableNodeInterface {
public:
    virtual bool touchBegan(engine::Touch* touch, engine::Event* event) = 0;
    virtual void touchMoved(engine::Touch* touch, engine::Event* event) = 0;
    virtual void touchEnded(engine::Touch* touch, engine::Event* event) = 0;
    virtual void touchCancelled(engine::Touch* touch, engine::Event* event) = 0;

protected:
    ~KZTouchableNodeInterface() = default;
};
