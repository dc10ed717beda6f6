/*
 * Builds the garment over the engine's own sprite; KZDressUpNodeT handles the wearing.
 */
#include "kzs/view/KZDressUpTextureSprite.h"

KZDressUpTextureSprite* KZDressUpTextureSprite::create() {
    return engine::createInitialised<KZDressUpTextureSprite>();
}

bool KZDressUpTextureSprite::init() { return engine::Sprite::init(); }
