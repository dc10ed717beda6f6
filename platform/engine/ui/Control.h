#pragma once

#include <functional>
#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {

// The base of touch controls: a state (enabled, selected, highlighted) and handlers
// registered for masks of control events, called in the order they were added.
class Control : public Layer {
public:
    enum EventType {
        TOUCH_DOWN = 1 << 0,
        DRAG_INSIDE = 1 << 1,
        DRAG_OUTSIDE = 1 << 2,
        DRAG_ENTER = 1 << 3,
        DRAG_EXIT = 1 << 4,
        TOUCH_UP_INSIDE = 1 << 5,
        TOUCH_UP_OUTSIDE = 1 << 6,
        TOUCH_CANCEL = 1 << 7,
        VALUE_CHANGED = 1 << 8,
    };
    enum State { NORMAL = 1 << 0, HIGH_LIGHTED = 1 << 1, DISABLED = 1 << 2, SELECTED = 1 << 3 };
    using Handler = std::function<void(Ref* sender, EventType event)>;

    Control();

    // The owner names the handler's object, so removeHandlersOf can take it away.
    void addHandlerForControlEvents(const Handler& handler, int events, const void* owner = nullptr);
    template <typename T>
    void addTargetWithActionForControlEvents(T* target, void (T::*action)(Ref*, EventType), int events) {
        addHandlerForControlEvents(
            [target, action](Ref* sender, EventType event) { (target->*action)(sender, event); }, events,
            target);
    }
    void removeHandlersOf(const void* owner);
    void sendActionsForControlEvents(int events);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const;
    virtual void setSelected(bool selected);
    bool isSelected() const;
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const;
    // DISABLED, else HIGH_LIGHTED, else SELECTED, else NORMAL.
    State getState() const;
    bool isTouchInside(const Touch* touch) const;

protected:
    // Called on every state change.
    virtual void needsLayout();

private:
    struct Registration {
        Handler handler;
        int events;
        const void* owner;
    };

    std::vector<Registration> m_handlers;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
};

}  // namespace engine
