#pragma once

#include "engine/nodes/Node.h"
#include "nativeLayers/kzView/KZLazyBasicToolNodeT.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

namespace Nuzzlepod {

// A sparingly consumed care tool over a plain node.
class KZLazyBasicToolNode : public KZLazyBasicToolNodeT<engine::Node>,
                            public CcbNode<KZLazyBasicToolNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZLazyBasicToolNode";

    static KZLazyBasicToolNode* create();
};

}  // namespace Nuzzlepod
