/*
 * Provides the sprite button's factory, passing creation on to createInitialised.
 */
#include "nodes/KZPressableSprite.h"

KZPressableSprite* KZPressableSprite::create() { return createInitialised(); }
