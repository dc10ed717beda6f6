/*
 * Creates nine-slice sprites and applies their preferred size and sprite frame, leaving other
 * names to NodeLoader. Both properties act on the same size, since setting a frame initialises the
 * sprite again, so the frame handler saves and restores what the size handler set. This makes the
 * result the same whichever of the two the layout gives first.
 */
#include "engine/layout/Scale9SpriteLoader.h"

#include "engine/layout/SpriteFrameLookup.h"
#include "engine/nodes/Scale9Sprite.h"

namespace engine {

Scale9SpriteLoader* Scale9SpriteLoader::create() { return createAutoreleased<Scale9SpriteLoader>(); }

Node* Scale9SpriteLoader::createNode(Node*, LayoutReader*) { return Scale9Sprite::create(); }

void Scale9SpriteLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name,
                                              const Size& size, LayoutReader* reader) {
    Scale9Sprite* sprite = dynamic_cast<Scale9Sprite*>(node);
    if (sprite && name == "preferredSize")
        sprite->setPreferredSize(size);
    else
        NodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void Scale9SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                     const std::string& frameName, LayoutReader* reader) {
    Scale9Sprite* sprite = dynamic_cast<Scale9Sprite*>(node);
    if (!sprite || name != "spriteFrame") {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frameName, reader);
        return;
    }
    // A name that finds no frame leaves the sprite as it is.
    if (SpriteFrame* frame = SpriteFrameLookup::find(frameName)) {
        // The image sets the size; a preferred size read before it stays.
        Size preferredSize = sprite->getPreferredSize();
        // Zero stands for no preferred size. With 200 by 50 read first, the frame is set and 200
        // by 50 put back; with zero, the frame's own size stays.
        bool sized = preferredSize != Size::ZERO;
        sprite->initWithSpriteFrame(frame, sprite->getCapInsets());
        if (sized) sprite->setPreferredSize(preferredSize);
    }
}

}  // namespace engine
