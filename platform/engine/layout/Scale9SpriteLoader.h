/*
 * Declares a loader that overrides node creation and the handlers for sizes and sprite frames;
 * properties of the other types go straight to NodeLoader, and so do names these two handlers
 * don't take.
 */
#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "Scale9Sprite": the sprite frame "spriteFrame" and the size "preferredSize".
class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& size,
                              LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                     const std::string& frameName, LayoutReader* reader) override;
};

}  // namespace engine
