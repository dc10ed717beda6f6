#pragma once

#include "engine/nodes/Node.h"
#include "nativeLayers/kzView/KZRubbingToolNodeT.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

namespace Nuzzlepod {

// A rubbing tool over a plain node; it finds its targets at every pick-up.
class KZRubbingToolNode : public KZRubbingToolNodeT<engine::Node>,
                          public CcbNode<KZRubbingToolNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZRubbingToolNode";

    static KZRubbingToolNode* create();
};

}  // namespace Nuzzlepod
