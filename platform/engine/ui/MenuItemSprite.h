#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

// A menu item shown by an image for each of its states: normal, selected, disabled. A
// missing selected or disabled image shows the normal one.
class MenuItemSprite : public MenuItem {
public:
    // Null without a normal image.
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                  const Callback& callback);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, const Callback& callback);
    MenuItemSprite(Node* normalImage, Node* selectedImage, Node* disabledImage, const Callback& callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const;
    Node* getSelectedImage() const;
    Node* getDisabledImage() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Node*& slot, Node* image);
    void showImageOfState();

    Node* m_normalImage = nullptr;
    Node* m_selectedImage = nullptr;
    Node* m_disabledImage = nullptr;
};

}  // namespace engine
