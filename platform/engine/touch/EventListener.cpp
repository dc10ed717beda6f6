/*
 * Stores a listener's kind, ID and state. Callers control only the enabled flag; node, priority,
 * paused and registered are written by the dispatcher as a friend, so disabling and pausing work
 * independently.
 */
#include "engine/touch/EventListener.h"

namespace engine {

EventListener::EventListener(Type type, const std::string& listenerID)
    : m_type(type), m_listenerID(listenerID) {}
EventListener::Type EventListener::getType() const { return m_type; }
const std::string& EventListener::getListenerID() const { return m_listenerID; }
void EventListener::setEnabled(bool enabled) { m_enabled = enabled; }
bool EventListener::isEnabled() const { return m_enabled; }
Node* EventListener::getAssociatedNode() const { return m_node; }
int EventListener::getFixedPriority() const { return m_fixedPriority; }
bool EventListener::isRegistered() const { return m_registered; }

}  // namespace engine
