#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "Sprite": the sprite frame "spriteFrame" and the checks "flipX" and "flipY".
class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                     const std::string& frameName, LayoutReader* reader) override;
};

}  // namespace engine
