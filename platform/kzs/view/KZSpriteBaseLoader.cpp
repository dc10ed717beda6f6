/*
 * Creates sprite bases from layouts and routes their frame through setFrameToLoad, leaving the
 * other cases to the engine's loader.
 */
#include "kzs/view/KZSpriteBaseLoader.h"

#include "kzs/view/KZSpriteBase.h"

KZSpriteBaseLoader* KZSpriteBaseLoader::create() { return engine::createAutoreleased<KZSpriteBaseLoader>(); }

engine::Node* KZSpriteBaseLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return KZSpriteBase::create();
}

void KZSpriteBaseLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                     const std::string& name, const std::string& frameName,
                                                     engine::LayoutReader* reader) {
    auto* sprite = dynamic_cast<KZSpriteBase*>(node);
    // Whether the frame loads here depends on the sprite's on-demand switch at this moment;
    // switching it on later drops the frame again.
    if (sprite && name == "spriteFrame")
        sprite->setFrameToLoad(frameName);
    else
        engine::SpriteLoader::onHandlePropTypeSpriteFrame(node, parent, name, frameName, reader);
}

void KZSpriteBaseLoader::setEmptyTextureFilename(const std::string& file) {
    KZSpriteBase::setEmptyTextureFilename(file);
}
