#pragma once

#include "engine/nodes/Node.h"
#include "nativeLayers/kzView/KZBasicToolNodeT.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

namespace Nuzzlepod {

// A basic care tool over a plain node.
class KZBasicToolNode : public KZBasicToolNodeT<engine::Node>,
                        public CcbNode<KZBasicToolNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZBasicToolNode";

    static KZBasicToolNode* create();
};

}  // namespace Nuzzlepod
