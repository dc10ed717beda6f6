/*
 * Provides the rewarded-video sprite's factory, passing creation on to createInitialised.
 */
#include "nodes/KZPressableRVSprite.h"

KZPressableRVSprite* KZPressableRVSprite::create() { return createInitialised(); }
