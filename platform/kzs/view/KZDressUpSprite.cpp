/*
 * Builds the garment over KZSpriteBase, whose init it runs; KZDressUpNodeT handles wearing.
 */
#include "kzs/view/KZDressUpSprite.h"

KZDressUpSprite* KZDressUpSprite::create() { return engine::createInitialised<KZDressUpSprite>(); }

bool KZDressUpSprite::init() { return KZSpriteBase::init(); }
