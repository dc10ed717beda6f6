#pragma once

#include "engine/nodes/LayerColor.h"
#include "nodes/CcbNode.h"
#include "nodes/KZObserverNodeT.h"
#include "nodes/LayoutLoaders.h"

// A coloured area with properties and observer actions.
class KZLayerColor : public KZObserverNodeT<engine::LayerColor>,
                     public CcbNode<KZLayerColor, LayerColorLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZLayerColor";

    static KZLayerColor* create();
};
