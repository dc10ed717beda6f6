#pragma once

#include "engine/nodes/Node.h"
#include "nativeLayers/kzView/KZContinualToolNodeT.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

namespace Nuzzlepod {

// A continual care tool over a plain node.
class KZContinualToolNode : public KZContinualToolNodeT<engine::Node>,
                            public CcbNode<KZContinualToolNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZContinualToolNode";

    static KZContinualToolNode* create();
};

}  // namespace Nuzzlepod
