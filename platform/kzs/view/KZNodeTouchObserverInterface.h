#pragma once

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

// Hears every touch the view controller sees, with the registered node that owns it
// (null when none does). An observer never takes a touch: what nodeTouchBegan answers is
// not used.
class KZNodeTouchObserverInterface {
public:
    virtual bool nodeTouchBegan(engine::Node* node, engine::Touch* touch, engine::Event* event) = 0;
    virtual void nodeTouchMoved(engine::Node* node, engine::Touch* touch, engine::Event* event) = 0;
    virtual void nodeTouchEnded(engine::Node* node, engine::Touch* touch, engine::Event* event) = 0;
    virtual void nodeTouchCancelled(engine::Node* node, engine::Touch* touch, engine::Event* event) = 0;

protected:
    ~KZNodeTouchObserverInterface() = default;
};
