/*
 * Combines KZPressableNodeT's press behaviour on a plain engine node with layout loading from
 * CcbNode, adding only a layout name and a factory.
 */
#pragma once

#include "engine/nodes/Node.h"
#include "nodes/CcbNode.h"
#include "nodes/KZPressableNodeT.h"
#include "nodes/LayoutLoaders.h"

// A layout button.
class KZPressableNode : public KZPressableNodeT<engine::Node>,
                        public CcbNode<KZPressableNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZPressableNode";

    static KZPressableNode* create();
};
