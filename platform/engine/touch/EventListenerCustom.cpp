/*
 * Ties a callback to an event name by passing that name to the base class as the listener ID,
 * which the dispatcher matches.
 */
#include "engine/touch/EventListenerCustom.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    return createAutoreleased<EventListenerCustom>(eventName, std::move(callback));
}

EventListenerCustom::EventListenerCustom(const std::string& eventName,
                                         std::function<void(EventCustom*)> callback)
    : EventListener(Type::CUSTOM, eventName), m_callback(std::move(callback)) {}

void EventListenerCustom::onEvent(EventCustom* event) {
    // Calling an empty std::function would throw, so a listener without a callback does nothing.
    if (m_callback) m_callback(event);
}

}  // namespace engine
