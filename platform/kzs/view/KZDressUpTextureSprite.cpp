#include "kzs/view/KZDressUpTextureSprite.h"

KZDressUpTextureSprite* KZDressUpTextureSprite::create() {
    auto* node = new KZDressUpTextureSprite();
    return engine::autoreleasedIfInitialised(node, node->init());
}

bool KZDressUpTextureSprite::init() { return engine::Sprite::init(); }
