#pragma once

#include <string>

#include "engine/layout/SpriteLoader.h"

// The layout loader of the framework sprite base: the engine sprite's properties, with the
// frame of a KZSpriteBase handed to setFrameToLoad, so a sprite on demand waits for it.
// The node kit wraps it in its '$' rule for the sprite-base classes.
class KZSpriteBaseLoader : public engine::SpriteLoader {
public:
    static KZSpriteBaseLoader* create();
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const std::string& name,
                                     const std::string& frameName, engine::LayoutReader* reader) override;

    // The image sprites on demand show before they load (KZSpriteBase's); "" for none.
    static void setEmptyTextureFilename(const std::string& file);
};
