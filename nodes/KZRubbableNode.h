#pragma once

#include "engine/nodes/Node.h"
#include "nodes/CcbNode.h"
#include "nodes/KZRubbableNodeT.h"
#include "nodes/LayoutLoaders.h"

// A layout node that can be pressed and rubbed.
class KZRubbableNode : public KZRubbableNodeT<engine::Node>,
                       public CcbNode<KZRubbableNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZRubbableNode";

    static KZRubbableNode* create();
};
