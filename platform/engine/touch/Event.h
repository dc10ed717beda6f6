#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// What the event dispatcher hands to listeners. A listener may stop it going further.
class Event : public Ref {
public:
    enum class Type { TOUCH, CUSTOM };

    Type getType() const;
    void stopPropagation();
    bool isStopped() const;
    // The node of the listener being called, null for a fixed-priority listener.
    Node* getCurrentTarget() const;
    void setCurrentTarget(Node* target);

protected:
    explicit Event(Type type);

private:
    Type m_type;
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

}  // namespace engine
