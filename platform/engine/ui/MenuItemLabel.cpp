/*
 * Wraps a label node as a menu item and keeps the item's size equal to the label's.
 */
#include "engine/ui/MenuItemLabel.h"

#include "engine/nodes/Label.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback) {
    return label ? createAutoreleased<MenuItemLabel>(label, callback) : nullptr;
}

MenuItemLabel::MenuItemLabel(Node* label, const Callback& callback) : MenuItem(callback), m_label(label) {
    // With its lower-left corner on the item's origin, the label exactly fills the item's content
    // rectangle.
    m_label->setAnchorPoint(Vec2::ZERO);
    m_label->setPosition(Vec2::ZERO);
    addChild(m_label);
    setContentSize(m_label->getContentSize());
}

Node* MenuItemLabel::getLabel() const { return m_label; }

void MenuItemLabel::setString(const std::string& text) {
    auto* label = dynamic_cast<Label*>(m_label);
    if (!label) return;
    label->setString(text);
    // New text can change the label's size, and the item's own size must follow.
    setContentSize(label->getContentSize());
}

}  // namespace engine
