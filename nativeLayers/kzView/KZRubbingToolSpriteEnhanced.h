#pragma once

#include "kzs/view/KZSpriteBase.h"
#include "nativeLayers/kzView/KZRubbingToolNodeT.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

namespace Nuzzlepod {

// A rubbing tool over a sprite that finds its targets once, on entering.
class KZRubbingToolSpriteEnhanced : public KZRubbingToolNodeT<KZSpriteBase>,
                                    public CcbNode<KZRubbingToolSpriteEnhanced, SpriteBaseLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZRubbingToolSpriteEnhanced";

    static KZRubbingToolSpriteEnhanced* create();

    void onEnterTransitionDidFinish() override {
        updateTargets();
        KZRubbingToolNodeT::onEnterTransitionDidFinish();
    }

protected:
    void findTargetsAtPickUp() override {}
};

}  // namespace Nuzzlepod
