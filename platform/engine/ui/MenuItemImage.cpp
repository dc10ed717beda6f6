/*
 * Turns image file names into sprites and hands them to MenuItemSprite, which does all the state
 * handling.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/nodes/Sprite.h"

namespace engine {

namespace {
// An empty name gives null without a load, and the base class takes null as no image for that
// state.
Node* spriteOf(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }
}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const Callback& callback) {
    return create(normalFile, selectedFile, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, const Callback& callback) {
    Node* normal = spriteOf(normalFile);
    // Checked before the other sprites are made, since the item takes its size from the normal
    // image.
    if (!normal) return nullptr;
    return createAutoreleased<MenuItemImage>(normal, spriteOf(selectedFile), spriteOf(disabledFile),
                                             callback);
}

MenuItemImage::MenuItemImage(Node* normalImage, Node* selectedImage, Node* disabledImage,
                             const Callback& callback)
    : MenuItemSprite(normalImage, selectedImage, disabledImage, callback) {}

}  // namespace engine
