#pragma once

#include <vector>

#include "engine/touch/Event.h"

namespace engine {

class Touch;

// Touches that began, moved, ended or were cancelled together. The touches are not retained.
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    static EventTouch* create(EventCode code, const std::vector<Touch*>& touches);
    EventTouch(EventCode code, const std::vector<Touch*>& touches);
    EventCode getEventCode() const;
    const std::vector<Touch*>& getTouches() const;

private:
    EventCode m_code;
    std::vector<Touch*> m_touches;
};

}  // namespace engine
