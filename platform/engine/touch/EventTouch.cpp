/*
 * Carries one code for a group of touches; the pointer list is copied, but the touches must
 * outlive the event's use.
 */
#include "engine/touch/EventTouch.h"

namespace engine {

EventTouch* EventTouch::create(EventCode code, const std::vector<Touch*>& touches) {
    return createAutoreleased<EventTouch>(code, touches);
}

EventTouch::EventTouch(EventCode code, const std::vector<Touch*>& touches)
    : Event(Type::TOUCH), m_code(code), m_touches(touches) {}

EventTouch::EventCode EventTouch::getEventCode() const { return m_code; }
const std::vector<Touch*>& EventTouch::getTouches() const { return m_touches; }

}  // namespace engine
