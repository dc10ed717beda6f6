/*
 * Creates the coloured layer through the inherited createInitialised(), adding no set-up here.
 */
#include "nodes/KZLayerColor.h"

KZLayerColor* KZLayerColor::create() { return createInitialised(); }
