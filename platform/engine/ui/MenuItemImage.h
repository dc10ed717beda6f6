#pragma once

#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace engine {

// A menu item whose state images are sprites of asset files.
class MenuItemImage : public MenuItemSprite {
public:
    // Null when the normal image's file is not in the asset folder; an empty or missing
    // selected or disabled file leaves that state on the normal image.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const Callback& callback);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, const Callback& callback);
    MenuItemImage(Node* normalImage, Node* selectedImage, Node* disabledImage, const Callback& callback);
};

}  // namespace engine
