/*
 * Holds an item's selected and enabled flags and runs its callback; the flag setters only store,
 * leaving redrawing to subclasses.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(const Callback& callback) { return createAutoreleased<MenuItem>(callback); }

MenuItem::MenuItem(const Callback& callback) : m_callback(callback) { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // The callback may remove the item: keep it until the call returns.
    retain();
    // A copy is called, so a setCallback made from inside the callback does not destroy the
    // function while it runs.
    Callback callback = m_callback;
    callback(this);
    release();
}

void MenuItem::selected() { m_selected = true; }
void MenuItem::unselected() { m_selected = false; }
bool MenuItem::isSelected() const { return m_selected; }
void MenuItem::setEnabled(bool enabled) { m_enabled = enabled; }
bool MenuItem::isEnabled() const { return m_enabled; }
void MenuItem::setCallback(const Callback& callback) { m_callback = callback; }

Rect MenuItem::rect() const {
    // The position is where the anchor lies: at (100, 50) with size 40 by 20 and a middle anchor,
    // the corner is (80, 40).
    Vec2 anchor = getAnchorPointInPoints();
    return Rect(getPosition() - anchor, getContentSize());
}

}  // namespace engine
