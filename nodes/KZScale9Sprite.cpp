/*
 * Provides the stretchable image's factory, passing creation on to createInitialised.
 */
#include "nodes/KZScale9Sprite.h"

KZScale9Sprite* KZScale9Sprite::create() { return createInitialised(); }
