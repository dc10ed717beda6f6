/*
 * Holds what one event carries through its dispatch; once stopped it stays stopped, as nothing
 * resets the flag.
 */
#include "engine/touch/Event.h"

namespace engine {

Event::Event(Type type) : m_type(type) {}
Event::Type Event::getType() const { return m_type; }
void Event::stopPropagation() { m_stopped = true; }
bool Event::isStopped() const { return m_stopped; }
Node* Event::getCurrentTarget() const { return m_currentTarget; }
void Event::setCurrentTarget(Node* target) { m_currentTarget = target; }

}  // namespace engine
