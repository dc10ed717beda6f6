#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/touch/EventListener.h"

namespace engine {

class Event;
class Touch;

// Takes touches one at a time: a listener whose onTouchBegan answers true claims the touch
// and alone gets its moves, end or cancellation. A swallowing listener keeps a claimed
// touch from the listeners after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne();
    ~EventListenerTouchOneByOne() override;

    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    bool hasClaimed(const Touch* touch) const;
    void claim(Touch* touch);
    void unclaim(Touch* touch);

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool m_swallowTouches = false;
    std::vector<Touch*> m_claimedTouches;
};

}  // namespace engine
