#pragma once

#include <string>

#include "engine/touch/Event.h"

namespace engine {

// An event known by name, with data of the sender's choosing (not owned).
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName);
    const std::string& getEventName() const;
    void setUserData(void* data);
    void* getUserData() const;

private:
    std::string m_eventName;
    void* m_userData = nullptr;
};

}  // namespace engine
