/*
 * Combines the press behaviour of KZPressableNodeT, laid over an engine colour layer, with layout
 * loading from CcbNode. The class adds only its layout name and factory.
 */
#pragma once

#include "engine/nodes/LayerColor.h"
#include "nodes/CcbNode.h"
#include "nodes/KZPressableNodeT.h"
#include "nodes/LayoutLoaders.h"

// A button area drawn as a coloured layer.
class KZPressableLayerColor : public KZPressableNodeT<engine::LayerColor>,
                              public CcbNode<KZPressableLayerColor, LayerColorLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZPressableLayerColor";

    static KZPressableLayerColor* create();
};
