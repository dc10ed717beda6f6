/*
 * Provides the layout sprite's factory, passing creation on to createInitialised.
 */
#include "nodes/KZSprite.h"

KZSprite* KZSprite::create() { return createInitialised(); }
