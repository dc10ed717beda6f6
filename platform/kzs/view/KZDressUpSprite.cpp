#include "kzs/view/KZDressUpSprite.h"

KZDressUpSprite* KZDressUpSprite::create() {
    auto* node = new KZDressUpSprite();
    return engine::autoreleasedIfInitialised(node, node->init());
}

bool KZDressUpSprite::init() { return KZSpriteBase::init(); }
