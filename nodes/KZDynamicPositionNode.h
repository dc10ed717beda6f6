#pragma once

#include "engine/nodes/Node.h"
#include "nodes/CcbNode.h"
#include "nodes/KZDynamicPositionNodeT.h"
#include "nodes/LayoutLoaders.h"

// A layout node that carries the points of a help timeline, set by the scene.
class KZDynamicPositionNode : public KZDynamicPositionNodeT<engine::Node>,
                              public CcbNode<KZDynamicPositionNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZDynamicPositionNode";

    static KZDynamicPositionNode* create();
};
