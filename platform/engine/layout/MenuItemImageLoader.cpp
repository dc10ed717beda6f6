/*
 * Makes image menu items that start with no pictures and fills them in as property calls arrive.
 * Each handler first checks that the node has the type it needs and that the name is its own;
 * otherwise the call goes to NodeLoader, which sets a common property or logs a warning.
 */
#include "engine/layout/MenuItemImageLoader.h"

#include "engine/layout/SpriteFrameLookup.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItemImage.h"

namespace engine {

MenuItemImageLoader* MenuItemImageLoader::create() { return createAutoreleased<MenuItemImageLoader>(); }

// The images come with the sprite-frame properties.
Node* MenuItemImageLoader::createNode(Node*, LayoutReader*) {
    return createAutoreleased<MenuItemImage>(nullptr, nullptr, nullptr, nullptr);
}

void MenuItemImageLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                                LayoutReader* reader) {
    MenuItem* item = dynamic_cast<MenuItem*>(node);
    if (item && name == "enabled")
        item->setEnabled(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void MenuItemImageLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                      const std::string& frameName, LayoutReader* reader) {
    using Setter = void (MenuItemSprite::*)(Node*);
    // The name selects which setter runs: "selectedSpriteFrame" gives setSelectedImage, and an
    // unknown name gives null, which sends the call to the base class below.
    Setter setter = name == "normalSpriteFrame"     ? &MenuItemSprite::setNormalImage
                    : name == "selectedSpriteFrame" ? &MenuItemSprite::setSelectedImage
                    : name == "disabledSpriteFrame" ? &MenuItemSprite::setDisabledImage
                                                    : nullptr;
    MenuItemSprite* item = dynamic_cast<MenuItemSprite*>(node);
    if (!item || !setter) {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frameName, reader);
        return;
    }
    // A frame that is not found leaves that image as it was, which is null in a fresh item. Each
    // found frame gets a new Sprite of its own, even when two states name the same frame.
    if (SpriteFrame* frame = SpriteFrameLookup::find(frameName))
        (item->*setter)(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImageLoader::onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name,
                                                const MenuHandler& handler, LayoutReader* reader) {
    MenuItem* item = dynamic_cast<MenuItem*>(node);
    if (item && name == "block")
        item->setCallback(handler);
    else
        NodeLoader::onHandlePropTypeBlock(node, parent, name, handler, reader);
}

}  // namespace engine
