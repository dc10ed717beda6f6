/*
 * Remembers which touches a listener has claimed, so the dispatcher can send it their later moves
 * and end. Each claim holds one reference to its touch, given back by unclaim or by the
 * destructor.
 */
#include "engine/touch/EventListenerTouchOneByOne.h"

#include <algorithm>

#include "engine/touch/Touch.h"

namespace engine {

const std::string EventListenerTouchOneByOne::LISTENER_ID = "__touch_one_by_one";

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerTouchOneByOne::EventListenerTouchOneByOne()
    : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne() {
    // Covers touches still in progress when the listener goes away.
    for (Touch* touch : m_claimedTouches) touch->release();
}

void EventListenerTouchOneByOne::setSwallowTouches(bool swallow) { m_swallowTouches = swallow; }
bool EventListenerTouchOneByOne::isSwallowTouches() const { return m_swallowTouches; }

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::find(m_claimedTouches.begin(), m_claimedTouches.end(), touch) != m_claimedTouches.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
    // A second claim would add a reference that a single unclaim could not balance.
    if (hasClaimed(touch)) return;
    touch->retain();
    m_claimedTouches.push_back(touch);
}

void EventListenerTouchOneByOne::unclaim(Touch* touch) {
    auto found = std::find(m_claimedTouches.begin(), m_claimedTouches.end(), touch);
    // Without a claim there is no reference to give back.
    if (found == m_claimedTouches.end()) return;
    m_claimedTouches.erase(found);
    touch->release();
}

}  // namespace engine
