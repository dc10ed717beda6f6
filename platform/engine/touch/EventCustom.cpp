/*
 * Adds a name, which the dispatcher matches against listener IDs, and a raw pointer that is never
 * freed here.
 */
#include "engine/touch/EventCustom.h"

namespace engine {

EventCustom::EventCustom(const std::string& eventName) : Event(Type::CUSTOM), m_eventName(eventName) {}
const std::string& EventCustom::getEventName() const { return m_eventName; }
void EventCustom::setUserData(void* data) { m_userData = data; }
void* EventCustom::getUserData() const { return m_userData; }

}  // namespace engine
