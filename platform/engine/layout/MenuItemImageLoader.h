#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "MenuItemImage": the sprite frames "normalSpriteFrame", "selectedSpriteFrame"
// and "disabledSpriteFrame", the check "enabled", and the menu selector "block".
class MenuItemImageLoader : public NodeLoader {
public:
    static MenuItemImageLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                     const std::string& frameName, LayoutReader* reader) override;
    void onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name, const MenuHandler& handler,
                               LayoutReader* reader) override;
};

}  // namespace engine
