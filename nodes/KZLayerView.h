#pragma once

#include "kzs/view/KZLayer.h"
#include "nodes/CcbNode.h"
#include "nodes/KZObserverNodeT.h"
#include "nodes/LayoutLoaders.h"

// A framework layer (one that knows its view controller) with properties and observer
// actions.
class KZLayerView : public KZObserverNodeT<KZLayer>, public CcbNode<KZLayerView, LayerLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZLayerView";

    static KZLayerView* create();
};
