/*
 * Shows one of up to three child images according to the item's enabled and selected flags. Image
 * setters go through replaceImage, which swaps the child, and state changes go through the
 * overridden methods; both finish in showImageOfState, so visibility is worked out in one place.
 */
#include "engine/ui/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const Callback& callback) {
    if (!normalImage) return nullptr;
    return createAutoreleased<MenuItemSprite>(normalImage, selectedImage, disabledImage, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, const Callback& callback) {
    return create(normalImage, selectedImage, nullptr, callback);
}

MenuItemSprite::MenuItemSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                               const Callback& callback)
    : MenuItem(callback) {
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normalImage, image);
    // Only the normal image sets the item's size; the other images are placed at the same corner
    // but do not change it.
    if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(m_selectedImage, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(m_disabledImage, image); }
Node* MenuItemSprite::getNormalImage() const { return m_normalImage; }
Node* MenuItemSprite::getSelectedImage() const { return m_selectedImage; }
Node* MenuItemSprite::getDisabledImage() const { return m_disabledImage; }

void MenuItemSprite::selected() {
    // The base method stores the flag first, because showImageOfState reads it back through
    // isSelected.
    MenuItem::selected();
    showImageOfState();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImageOfState();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImageOfState();
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Setting the same image again must stop here, or the node would be removed with cleanup just
    // before being added back.
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
    // A newly added image may belong to a state that is not current, so visibility is set again.
    showImageOfState();
}

void MenuItemSprite::showImageOfState() {
    Node* shown = m_normalImage;
    // Disabled wins over selected: an item that is both shows its disabled image, or the normal
    // one if it has none, but not the selected one.
    if (!isEnabled() && m_disabledImage) shown = m_disabledImage;
    if (isEnabled() && isSelected() && m_selectedImage) shown = m_selectedImage;
    for (Node* image : {m_normalImage, m_selectedImage, m_disabledImage})
        if (image) image->setVisible(image == shown);
}

}  // namespace engine
