#pragma once

#include <string>

#include "engine/ui/MenuItem.h"

namespace engine {

// A menu item shown by a label (or any node); its size follows the label's.
class MenuItemLabel : public MenuItem {
public:
    // Null without a label.
    static MenuItemLabel* create(Node* label, const Callback& callback = nullptr);
    MenuItemLabel(Node* label, const Callback& callback);
    Node* getLabel() const;
    // Sets the text when the label is an engine Label.
    void setString(const std::string& text);

private:
    Node* m_label;
};

}  // namespace engine
