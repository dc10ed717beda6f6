/*
 * Creates plain sprites and applies their flips and sprite frame. Each handler first checks that
 * the node is a Sprite and that it knows the name, and passes the rest to NodeLoader unchanged.
 */
#include "engine/layout/SpriteLoader.h"

#include "engine/layout/SpriteFrameLookup.h"
#include "engine/nodes/Sprite.h"

namespace engine {

SpriteLoader* SpriteLoader::create() { return createAutoreleased<SpriteLoader>(); }

Node* SpriteLoader::createNode(Node*, LayoutReader*) { return Sprite::create(); }

void SpriteLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                         LayoutReader* reader) {
    Sprite* sprite = dynamic_cast<Sprite*>(node);
    // The two flips are independent: setting one leaves the other alone.
    if (sprite && name == "flipX")
        sprite->setFlippedX(value);
    else if (sprite && name == "flipY")
        sprite->setFlippedY(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                               const std::string& frameName, LayoutReader* reader) {
    Sprite* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite || name != "spriteFrame") {
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, frameName, reader);
        return;
    }
    // When the lookup finds nothing it has already logged a warning, so the sprite just keeps the
    // frame it had and reading goes on.
    if (SpriteFrame* frame = SpriteFrameLookup::find(frameName)) sprite->setSpriteFrame(frame);
}

}  // namespace engine
