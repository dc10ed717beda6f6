#pragma once

#include "engine/nodes/Node.h"
#include "nodes/CcbNode.h"
#include "nodes/KZObserverNodeT.h"
#include "nodes/LayoutLoaders.h"

// A plain layout node with properties and observer actions; scenes find their layout
// nodes by a type test for it.
class KZNode : public KZObserverNodeT<engine::Node>, public CcbNode<KZNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZNode";

    static KZNode* create();
};
