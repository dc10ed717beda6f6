/*
 * Draws a push button from per-state titles, colours and backgrounds, and turns one tracked touch
 * into control events. Changes of look or state end in needsLayout, which looks up the entries for
 * the current state, shows one background and sizes the button. A press stores its touch in
 * m_touch, and moves, release and cancel of other touches are ignored until that is cleared. The
 * highlighted flag also remembers whether the finger was inside at the last move.
 */
#include "engine/ui/ControlButton.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/touch/Touch.h"

namespace engine {

ControlButton* ControlButton::create() { return create(std::string(), "Arial", 12); }

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    return createAutoreleased<ControlButton>(title, fontName, fontSize);
}

ControlButton::ControlButton(const std::string& title, const std::string& fontName, float fontSize)
    : m_titleLabel(Label::createWithTTF(title, fontName, fontSize)) {
    addChild(m_titleLabel, 1);
    m_titles[NORMAL] = title;
    // The label must exist by now, because needsLayout writes to it without a null check.
    needsLayout();
}

ControlButton::~ControlButton() {
    // Balances the retain that setBackgroundSpriteForState took for each entry.
    for (auto& entry : m_backgrounds) entry.second->release();
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    m_titles[state] = title;
    needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
    return forState(m_titles, state, std::string());
}

std::string ControlButton::getCurrentTitle() const { return getTitleForState(getState()); }

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    m_titleColors[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    return forState(m_titleColors, state, Color3B::WHITE);
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    auto found = m_backgrounds.find(state);
    if (found != m_backgrounds.end()) {
        removeChild(found->second, true);
        found->second->release();
        m_backgrounds.erase(found);
    }
    // A null sprite just clears the entry, after which the state falls back to the normal
    // background, if there is one.
    if (sprite) {
        sprite->retain();
        m_backgrounds[state] = sprite;
        addChild(sprite, 0);
    }
    needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    return forState(m_backgrounds, state, static_cast<Scale9Sprite*>(nullptr));
}

Scale9Sprite* ControlButton::getBackgroundSprite() const { return getBackgroundSpriteForState(getState()); }
Label* ControlButton::getTitleLabel() const { return m_titleLabel; }

void ControlButton::setPreferredSize(const Size& size) {
    m_preferredSize = size;
    needsLayout();
}

const Size& ControlButton::getPreferredSize() const { return m_preferredSize; }

bool ControlButton::ccTouchBegan(Touch* touch, Event*) {
    // While one finger holds the button a second is refused, so the events of two presses cannot
    // mix.
    if (m_touch || !isEnabled() || !isVisible() || !hasVisibleParents() || !isTouchInside(touch))
        return false;
    m_touch = touch;
    setHighlighted(true);
    sendActionsForControlEvents(TOUCH_DOWN);
    return true;
}

void ControlButton::ccTouchMoved(Touch* touch, Event*) {
    if (touch != m_touch || !isEnabled()) return;
    bool inside = isTouchInside(touch);
    // The highlight still tells where the finger was before this move, so it must be read before
    // setHighlighted(inside) overwrites it. After a press, moves that go inside, out, out, inside
    // send DRAG_INSIDE, DRAG_EXIT, DRAG_OUTSIDE, DRAG_ENTER.
    int event =
        inside ? (isHighlighted() ? DRAG_INSIDE : DRAG_ENTER) : (isHighlighted() ? DRAG_EXIT : DRAG_OUTSIDE);
    setHighlighted(inside);
    sendActionsForControlEvents(event);
}

void ControlButton::ccTouchEnded(Touch* touch, Event*) {
    // Unlike a move, a release does not depend on isEnabled, so m_touch is freed even if the
    // button was disabled during the press.
    if (touch != m_touch) return;
    m_touch = nullptr;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? TOUCH_UP_INSIDE : TOUCH_UP_OUTSIDE);
}

void ControlButton::ccTouchCancelled(Touch* touch, Event*) {
    if (touch != m_touch) return;
    m_touch = nullptr;
    setHighlighted(false);
    sendActionsForControlEvents(TOUCH_CANCEL);
}

void ControlButton::needsLayout() {
    State state = getState();
    m_titleLabel->setString(getTitleForState(state));
    m_titleLabel->setColor(getTitleColorForState(state));
    Scale9Sprite* shown = getBackgroundSpriteForState(state);
    // Compares sprites rather than state keys, since the shown sprite may be the normal one
    // standing in for a state without its own.
    for (auto& entry : m_backgrounds) entry.second->setVisible(entry.second == shown);
    Size size = m_preferredSize;
    // Both sides must be positive for the preferred size to count: 120 by 0 is treated as not set.
    if (size.width <= 0 || size.height <= 0)
        size = shown ? shown->getContentSize() : m_titleLabel->getContentSize();
    setContentSize(size);
    Vec2 middle(size.width / 2, size.height / 2);
    m_titleLabel->setPosition(middle);
    if (shown) {
        shown->setPreferredSize(size);
        shown->setPosition(middle);
    }
}

template <typename Value>
Value ControlButton::forState(const std::map<State, Value>& values, State state, const Value& fallback) {
    // Uses find rather than indexing, so a lookup adds no empty entry that would later hide the
    // normal value.
    auto found = values.find(state);
    if (found == values.end()) found = values.find(NORMAL);
    return found == values.end() ? fallback : found->second;
}

}  // namespace engine
