/*
 * Joins the extraction behaviour of KZExtractionToolNodeT, here over engine::Node, with CcbNode,
 * which receives this class and NodeLayoutLoader; only a layout class name and a factory are
 * added.
 */
#pragma once

#include "engine/nodes/Node.h"
#include "nativeLayers/kzView/KZExtractionToolNodeT.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

namespace Nuzzlepod {

// An extraction tool over a plain node.
class KZExtractionToolNode : public KZExtractionToolNodeT<engine::Node>,
                             public CcbNode<KZExtractionToolNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZExtractionToolNode";

    static KZExtractionToolNode* create();
};

}  // namespace Nuzzlepod
