/*
 * Declares the listener that runs a callback for custom events whose name equals its listener ID.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/touch/EventListener.h"

namespace engine {

class EventCustom;

// Receives the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName,
                                       std::function<void(EventCustom*)> callback);
    // Unlike create, this does not autorelease, so whoever uses new must release the reference.
    EventListenerCustom(const std::string& eventName, std::function<void(EventCustom*)> callback);
    void onEvent(EventCustom* event);

private:
    std::function<void(EventCustom*)> m_callback;
};

}  // namespace engine
