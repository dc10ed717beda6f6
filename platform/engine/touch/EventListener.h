#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A receiver of one kind of event, registered with the event dispatcher either for a
// node (called in scene-graph order, and only while the node runs) or with a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, CUSTOM };

    Type getType() const;
    // Events reach the listeners whose id they carry: the touch id or the custom event name.
    const std::string& getListenerID() const;
    void setEnabled(bool enabled);
    bool isEnabled() const;
    Node* getAssociatedNode() const;
    int getFixedPriority() const;
    bool isRegistered() const;

protected:
    EventListener(Type type, const std::string& listenerID);

private:
    friend class EventDispatcher;

    Type m_type;
    std::string m_listenerID;
    bool m_enabled = true;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    bool m_paused = false;
    bool m_registered = false;
    unsigned long m_arrival = 0;
};

}  // namespace engine
