#pragma once

#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {

class MenuItem;

// Holds menu items and routes a touch to the top-most visible, enabled item under it:
// the item is selected while the finger stays on it and activated when it lifts there.
// Centred on the window, its items placed about that centre.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    Menu();
    ~Menu() override;

    // Only menu items are taken.
    void addChild(Node* child, int localZOrder, int tag) override;
    using Node::addChild;
    void setEnabled(bool enabled);
    bool isEnabled() const;
    MenuItem* getSelectedItem() const;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

private:
    MenuItem* itemForTouch(const Touch* touch) const;
    void select(MenuItem* item);

    bool m_enabled = true;
    MenuItem* m_selectedItem = nullptr;
    Touch* m_touch = nullptr;
};

}  // namespace engine
