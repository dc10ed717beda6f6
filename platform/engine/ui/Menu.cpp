/*
 * Follows one touch across the menu's items, keeps at most one of them selected, and activates the
 * one still selected when the finger lifts. The touch methods share m_touch, set when a touch is
 * accepted and cleared on end or cancel. Selection changes go through select, which pairs each
 * retain with a release.
 */
#include "engine/ui/Menu.h"

#include "engine/base/Director.h"
#include "engine/touch/Touch.h"
#include "engine/ui/MenuItem.h"
#include "kzs/diagnostics/Alert.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithItem(MenuItem* item) { return createWithArray({item}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = autoreleasedIfInitialised(new Menu(), true);
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    Size window = Director::getInstance()->getWinSize();
    setPosition(window.width / 2, window.height / 2);
    setTouchEnabled(true);
}

// Unselects an item that is still selected and gives back the reference held on it.
Menu::~Menu() { select(nullptr); }

void Menu::addChild(Node* child, int localZOrder, int tag) {
    QX_ASSERT(dynamic_cast<MenuItem*>(child));
    // itemForTouch casts children to MenuItem without checking, so other nodes have to be kept out
    // here.
    if (dynamic_cast<MenuItem*>(child)) Layer::addChild(child, localZOrder, tag);
}

void Menu::setEnabled(bool enabled) { m_enabled = enabled; }
bool Menu::isEnabled() const { return m_enabled; }
MenuItem* Menu::getSelectedItem() const { return m_selectedItem; }

bool Menu::ccTouchBegan(Touch* touch, Event*) {
    if (m_touch || !m_enabled || !isVisible() || !hasVisibleParents()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_touch = touch;
    select(item);
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event*) {
    // Away from the items this selects null, but the touch stays tracked, so sliding back onto an
    // item selects it again.
    if (touch == m_touch) select(itemForTouch(touch));
}

void Menu::ccTouchEnded(Touch* touch, Event*) {
    if (touch != m_touch) return;
    m_touch = nullptr;
    MenuItem* item = m_selectedItem;
    if (!item) return;
    // select(nullptr) drops the selection's reference, so this one keeps the item alive through
    // activate.
    item->retain();
    select(nullptr);
    item->activate();
    item->release();
}

void Menu::ccTouchCancelled(Touch* touch, Event*) {
    if (touch != m_touch) return;
    m_touch = nullptr;
    select(nullptr);
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const auto& children = getChildren();
    // Walks the children from the last to the first, so the later of two overlapping items wins.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = static_cast<MenuItem*>(*child);
        if (item->isVisible() && item->isEnabled() && item->hitTest(touch->getLocation())) return item;
    }
    return nullptr;
}

// The selected item is retained while selected.
void Menu::select(MenuItem* item) {
    if (item == m_selectedItem) return;
    if (MenuItem* previous = m_selectedItem) {
        m_selectedItem = nullptr;
        previous->unselected();
        previous->release();
    }
    m_selectedItem = item;
    if (!item) return;
    item->retain();
    item->selected();
}

}  // namespace engine
