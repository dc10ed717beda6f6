#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/touch/EventListener.h"

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventListenerTouchOneByOne;
class EventTouch;
class Node;
class Touch;

// Hands touch and custom events to registered listeners, which it retains.
//
// Order: fixed priorities below zero (lowest first), then node listeners with the
// top-most node first (the reverse of drawing order in the running scene), then fixed
// priorities above zero. A node listener is heard only while its node runs and is not
// paused. Listeners may add and remove listeners while an event is handed out: removed
// ones hear nothing more, added ones hear from the next event on.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // The priority must not be 0, which is the scene graph's.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(const Node* node);
    void resumeEventListenersForTarget(const Node* node);
    bool hasEventListener(const std::string& listenerID) const;

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    void setEnabled(bool enabled);
    bool isEnabled() const;

private:
    void add(EventListener* listener);
    void unregister(EventListener* listener);
    void removeWhere(const std::function<bool(const EventListener&)>& condition);
    std::vector<EventListener*> listenersInOrder(EventListener::Type type,
                                                 const std::string& listenerID) const;
    static bool canHear(const EventListener& listener);
    void dispatchTouches(EventTouch* event, const std::vector<EventListener*>& listeners);
    void dispatchTouchBegan(Touch* touch, EventTouch* event, const std::vector<EventListener*>& listeners);
    void dispatchTouchOngoing(Touch* touch, EventTouch* event, const std::vector<EventListener*>& listeners);
    void dispatchCustom(EventCustom* event, const std::vector<EventListener*>& listeners);
    void purge();

    std::vector<EventListener*> m_listeners;
    unsigned long m_arrivals = 0;
    int m_dispatching = 0;
    bool m_enabled = true;
};

}  // namespace engine
