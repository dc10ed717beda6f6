/*
 * Registers listeners in one list and, for each event, builds a separate sorted list of those that
 * match its kind and ID, then calls them in turn until one stops the event or swallows the touch.
 * Because callbacks may add or remove listeners, removal during a dispatch only clears the
 * registered flag, and the flags are checked again before each call. The reference on a removed
 * listener is dropped by purge once the outermost dispatch has finished, so pointers in the sorted
 * lists stay valid until then.
 */
#include "engine/touch/EventDispatcher.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/EventCustom.h"
#include "engine/touch/EventListenerCustom.h"
#include "engine/touch/EventListenerTouchOneByOne.h"
#include "engine/touch/EventTouch.h"
#include "kzs/diagnostics/Alert.h"

namespace engine {

namespace {
using DrawOrder = std::unordered_map<const Node*, int>;

// Numbers nodes in drawing order: children below zero, the node, then the other children.
void numberInDrawOrder(const Node* node, DrawOrder& order, int& next) {
    const auto& children = node->getChildren();
    // The split relies on children being sorted by local z order. With children A at -1 and B at
    // 0, A gets 0, the node 1 and B 2, so touches are offered to B, the node, then A.
    auto firstAbove = std::find_if(children.begin(), children.end(),
                                   [](const Node* child) { return child->getLocalZOrder() >= 0; });
    for (auto child = children.begin(); child != firstAbove; ++child) numberInDrawOrder(*child, order, next);
    order[node] = next++;
    for (auto child = firstAbove; child != children.end(); ++child) numberInDrawOrder(*child, order, next);
}

DrawOrder runningSceneDrawOrder() {
    DrawOrder order;
    int next = 0;
    // Without a running scene the map stays empty, and listenersInOrder then leaves out every node
    // listener.
    if (Scene* scene = Director::getInstance()->getRunningScene()) numberInDrawOrder(scene, order, next);
    return order;
}
}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    QX_ASSERT(listener && node && !listener->m_registered);
    if (!listener || !node || listener->m_registered) return;
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    // A listener added before its node runs starts paused and hears nothing until
    // resumeEventListenersForTarget is called for that node.
    listener->m_paused = !node->isRunning();
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    QX_ASSERT(listener && fixedPriority != 0 && !listener->m_registered);
    if (!listener || fixedPriority == 0 || listener->m_registered) return;
    listener->m_node = nullptr;
    listener->m_fixedPriority = fixedPriority;
    listener->m_paused = false;
    add(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    // Priority 1 places it after the node listeners. The reference taken in add keeps the
    // autoreleased listener alive after this returns.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    removeWhere([listener](const EventListener& candidate) { return &candidate == listener; });
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    removeWhere([node](const EventListener& candidate) { return candidate.m_node == node; });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    removeWhere([&eventName](const EventListener& candidate) {
        // The type test spares a touch listener whose ID happens to equal the event name.
        return candidate.m_type == EventListener::Type::CUSTOM && candidate.m_listenerID == eventName;
    });
}

void EventDispatcher::removeAllEventListeners() {
    removeWhere([](const EventListener&) { return true; });
}

void EventDispatcher::pauseEventListenersForTarget(const Node* node) {
    for (EventListener* listener : m_listeners)
        if (listener->m_node == node) listener->m_paused = true;
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node) {
    for (EventListener* listener : m_listeners)
        if (listener->m_node == node) listener->m_paused = false;
}

bool EventDispatcher::hasEventListener(const std::string& listenerID) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(), [&listenerID](const EventListener* listener) {
        return listener->m_registered && listener->m_listenerID == listenerID;
    });
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!m_enabled || !event) return;
    // A depth rather than a flag, since a callback may dispatch another event; the inner one must
    // not purge listeners the outer one still has to visit.
    ++m_dispatching;
    // Keeps the event alive until the dispatch is over, even if a callback drops another reference
    // to it.
    event->retain();
    // The type tag is what makes the static casts below valid: a TOUCH event must be an
    // EventTouch, and one of the other kind an EventCustom.
    if (event->getType() == Event::Type::TOUCH)
        dispatchTouches(
            static_cast<EventTouch*>(event),
            listenersInOrder(EventListener::Type::TOUCH_ONE_BY_ONE, EventListenerTouchOneByOne::LISTENER_ID));
    else
        dispatchCustom(
            static_cast<EventCustom*>(event),
            listenersInOrder(EventListener::Type::CUSTOM, static_cast<EventCustom*>(event)->getEventName()));
    event->release();
    --m_dispatching;
    purge();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    auto* event = new EventCustom(eventName);
    event->setUserData(userData);
    dispatchEvent(event);
    // Gives up the reference from construction; userData itself is left to the sender.
    event->release();
}

void EventDispatcher::setEnabled(bool enabled) { m_enabled = enabled; }
bool EventDispatcher::isEnabled() const { return m_enabled; }

void EventDispatcher::add(EventListener* listener) {
    listener->retain();
    listener->m_registered = true;
    listener->m_arrival = ++m_arrivals;
    // Appending during a dispatch does not disturb it, as the callbacks run from a separate sorted
    // list.
    m_listeners.push_back(listener);
}

void EventDispatcher::unregister(EventListener* listener) {
    listener->m_registered = false;
    // Clears the link so that the listener does not keep pointing at a node that may be destroyed
    // before purge runs.
    listener->m_node = nullptr;
}

void EventDispatcher::removeWhere(const std::function<bool(const EventListener&)>& condition) {
    // This loop only marks listeners; the list itself changes in purge, which may have to wait for
    // a running dispatch.
    for (EventListener* listener : m_listeners)
        if (listener->m_registered && condition(*listener)) unregister(listener);
    purge();
}

std::vector<EventListener*> EventDispatcher::listenersInOrder(EventListener::Type type,
                                                              const std::string& listenerID) const {
    DrawOrder drawOrder = runningSceneDrawOrder();
    // Sort key: band (below zero, scene graph, above zero), then rank in the band, then arrival.
    using Key = std::tuple<int, long, unsigned long>;
    // For example, fixed priority -5 gives (0, -5), nodes drawn 7th and 3rd give (1, -7) and (1,
    // -3), and fixed priority 1 gives (2, 1). Ascending order then calls -5, node 7, node 3 and 1.
    // Equal ranks fall back to arrival, earliest first.
    std::vector<std::pair<Key, EventListener*>> keyed;
    for (EventListener* listener : m_listeners) {
        if (!listener->m_registered || listener->m_type != type || listener->m_listenerID != listenerID)
            continue;
        if (listener->m_node) {
            auto drawn = drawOrder.find(listener->m_node);
            // A node outside the running scene has no place in the order, so its listener is
            // skipped.
            if (drawn == drawOrder.end()) continue;
            keyed.push_back({Key(1, -static_cast<long>(drawn->second), listener->m_arrival), listener});
        } else {
            int band = listener->m_fixedPriority < 0 ? 0 : 2;
            keyed.push_back({Key(band, listener->m_fixedPriority, listener->m_arrival), listener});
        }
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<EventListener*> ordered;
    for (const auto& entry : keyed) ordered.push_back(entry.second);
    return ordered;
}

// Asked just before each call and not while sorting, because an earlier callback may have removed,
// disabled or paused this listener.
bool EventDispatcher::canHear(const EventListener& listener) {
    return listener.m_registered && listener.m_enabled && !listener.m_paused;
}

void EventDispatcher::dispatchTouches(EventTouch* event, const std::vector<EventListener*>& listeners) {
    // Each touch goes through the listeners before the next one starts, so different listeners can
    // claim touches of the same event.
    for (Touch* touch : event->getTouches()) {
        if (event->getEventCode() == EventTouch::EventCode::BEGAN)
            dispatchTouchBegan(touch, event, listeners);
        else
            dispatchTouchOngoing(touch, event, listeners);
    }
}

void EventDispatcher::dispatchTouchBegan(Touch* touch, EventTouch* event,
                                         const std::vector<EventListener*>& listeners) {
    for (EventListener* listener : listeners) {
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
        if (!canHear(*listener) || !touchListener->onTouchBegan) continue;
        event->setCurrentTarget(listener->m_node);
        bool claimed = touchListener->onTouchBegan(touch, event);
        // The callback may have removed its own listener; claiming then would retain a touch for a
        // listener that gets no more events.
        if (claimed && listener->m_registered) touchListener->claim(touch);
        // Swallowing applies only to a claimed touch, while a stopped event ends the walk whether
        // or not the touch was claimed.
        if ((claimed && touchListener->isSwallowTouches()) || event->isStopped()) return;
    }
}

void EventDispatcher::dispatchTouchOngoing(Touch* touch, EventTouch* event,
                                           const std::vector<EventListener*>& listeners) {
    EventTouch::EventCode code = event->getEventCode();
    bool last = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
    for (EventListener* listener : listeners) {
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
        if (!touchListener->hasClaimed(touch)) continue;
        // A listener that cannot hear misses the callback and does not swallow the touch, but its
        // claim must still end with the touch, or the touch would stay retained.
        if (!canHear(*listener)) {
            if (last) touchListener->unclaim(touch);
            continue;
        }
        event->setCurrentTarget(listener->m_node);
        const auto& handler = code == EventTouch::EventCode::MOVED   ? touchListener->onTouchMoved
                              : code == EventTouch::EventCode::ENDED ? touchListener->onTouchEnded
                                                                     : touchListener->onTouchCancelled;
        if (handler) handler(touch, event);
        // Comes after the handler so that the claim's reference keeps the touch alive during the
        // call.
        if (last) touchListener->unclaim(touch);
        if (touchListener->isSwallowTouches() || event->isStopped()) return;
    }
}

void EventDispatcher::dispatchCustom(EventCustom* event, const std::vector<EventListener*>& listeners) {
    for (EventListener* listener : listeners) {
        if (!canHear(*listener)) continue;
        event->setCurrentTarget(nullptr);
        static_cast<EventListenerCustom*>(listener)->onEvent(event);
        if (event->isStopped()) return;
    }
}

void EventDispatcher::purge() {
    // Runs again when the outermost dispatch ends, so nothing marked now is forgotten.
    if (m_dispatching > 0) return;
    auto kept = std::stable_partition(m_listeners.begin(), m_listeners.end(),
                                      [](const EventListener* listener) { return listener->m_registered; });
    // The removed listeners leave the list before any is released, so code run by a release never
    // finds a dead pointer there. The stable partition keeps the others in their order.
    std::vector<EventListener*> removed(kept, m_listeners.end());
    m_listeners.erase(kept, m_listeners.end());
    for (EventListener* listener : removed) listener->release();
}

}  // namespace engine
