/*
 * Creates the framework layer through the inherited createInitialised(), adding no set-up here.
 */
#include "nodes/KZLayerView.h"

KZLayerView* KZLayerView::create() { return createInitialised(); }
