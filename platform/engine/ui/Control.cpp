/*
 * Keeps a control's state flags and sends its events to registered handlers. Each flag setter
 * stores its value and then calls needsLayout, which is empty here and is the hook where a
 * subclass redraws itself from getState. Events are bits of a mask, so one registration can cover
 * several of them.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/touch/Touch.h"

namespace engine {

Control::Control() {
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Size::ZERO);
    setTouchEnabled(true);
}

void Control::addHandlerForControlEvents(const Handler& handler, int events, const void* owner) {
    if (handler && events) m_handlers.push_back(Registration{handler, events, owner});
}

void Control::removeHandlersOf(const void* owner) {
    // Handlers added without an owner are stored with null, so passing null here removes all of
    // those at once.
    m_handlers.erase(
        std::remove_if(m_handlers.begin(), m_handlers.end(),
                       [owner](const Registration& registration) { return registration.owner == owner; }),
        m_handlers.end());
}

void Control::sendActionsForControlEvents(int events) {
    // A handler may change the handlers or drop the control: both are kept for the round.
    retain();
    std::vector<Registration> handlers = m_handlers;
    // Nine bits cover TOUCH_DOWN (bit 0) to VALUE_CHANGED (bit 8); an event type added above that
    // needs a higher limit. A mask of 33 calls the matching handlers for TOUCH_DOWN first, then
    // for TOUCH_UP_INSIDE.
    for (int bit = 0; bit < 9; ++bit) {
        auto event = static_cast<EventType>(1 << bit);
        if (!(events & event)) continue;
        for (const Registration& registration : handlers)
            if (registration.events & event) registration.handler(this, event);
    }
    release();
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    needsLayout();
}

bool Control::isEnabled() const { return m_enabled; }

void Control::setSelected(bool selected) {
    m_selected = selected;
    needsLayout();
}

bool Control::isSelected() const { return m_selected; }

void Control::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    needsLayout();
}

bool Control::isHighlighted() const { return m_highlighted; }

Control::State Control::getState() const {
    if (!m_enabled) return DISABLED;
    if (m_highlighted) return HIGH_LIGHTED;
    if (m_selected) return SELECTED;
    return NORMAL;
}

bool Control::isTouchInside(const Touch* touch) const { return hitTest(touch->getLocation()); }

void Control::needsLayout() {}

}  // namespace engine
