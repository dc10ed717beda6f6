/*
 * Combines PressableRVNodeT on a plain engine node with layout loading from CcbNode; the behaviour
 * sits in the bases, not here.
 */
#pragma once

#include "engine/nodes/Node.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"
#include "nodes/PressableRVNodeT.h"

// A rewarded-video button.
class KZPressableRVNode : public PressableRVNodeT<engine::Node>,
                          public CcbNode<KZPressableRVNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZPressableRVNode";

    static KZPressableRVNode* create();
};
