/*
 * Provides the rubbable sprite's factory, passing creation on to createInitialised.
 */
#include "nodes/KZRubbableSprite.h"

KZRubbableSprite* KZRubbableSprite::create() { return createInitialised(); }
