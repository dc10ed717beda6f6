#pragma once

#include "kzs/view/KZSpriteBase.h"
#include "nativeLayers/kzView/KZRubbingToolNodeT.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

namespace Nuzzlepod {

// A rubbing tool over a sprite; it finds its targets at every pick-up.
class KZRubbingToolSprite : public KZRubbingToolNodeT<KZSpriteBase>,
                            public CcbNode<KZRubbingToolSprite, SpriteBaseLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZRubbingToolSprite";

    static KZRubbingToolSprite* create();
};

}  // namespace Nuzzlepod
