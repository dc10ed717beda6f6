#pragma once

#include "engine/nodes/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

// A window-sized node that can take touches one at a time through its ccTouch hooks,
// in scene-graph order while it runs. Its touches are swallowed unless told otherwise.
class Layer : public Node {
public:
    static Layer* create();
    Layer();
    ~Layer() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const;

    // Answer true to take the touch and get its moves, end or cancellation.
    virtual bool ccTouchBegan(Touch* touch, Event* event);
    virtual void ccTouchMoved(Touch* touch, Event* event);
    virtual void ccTouchEnded(Touch* touch, Event* event);
    virtual void ccTouchCancelled(Touch* touch, Event* event);

private:
    EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_swallowsTouches = true;
};

}  // namespace engine
