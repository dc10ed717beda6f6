#pragma once

#include "engine/nodes/Node.h"
#include "nativeLayers/kzView/KZRubbingToolNodeT.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

namespace Nuzzlepod {

// A rubbing tool over a plain node that finds its targets once, on entering.
class KZRubbingToolNodeEnhanced : public KZRubbingToolNodeT<engine::Node>,
                                  public CcbNode<KZRubbingToolNodeEnhanced, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZRubbingToolNodeEnhanced";

    static KZRubbingToolNodeEnhanced* create();

    void onEnterTransitionDidFinish() override {
        updateTargets();
        KZRubbingToolNodeT::onEnterTransitionDidFinish();
    }

protected:
    void findTargetsAtPickUp() override {}
};

}  // namespace Nuzzlepod
