#pragma once

#include "engine/nodes/Node.h"
#include "nodes/CcbNode.h"
#include "nodes/KZSoundNodeT.h"
#include "nodes/LayoutLoaders.h"

// A layout node that plays the sounds and effects its "on" properties list.
class KZSoundNode : public KZSoundNodeT<engine::Node>, public CcbNode<KZSoundNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZSoundNode";

    static KZSoundNode* create();
    bool init() override;
};
