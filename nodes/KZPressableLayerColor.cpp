/*
 * Provides the button's factory, passing creation on to the inherited createInitialised.
 */
#include "nodes/KZPressableLayerColor.h"

KZPressableLayerColor* KZPressableLayerColor::create() { return createInitialised(); }
