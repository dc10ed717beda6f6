#pragma once

#include "kzs/view/KZSpriteBase.h"
#include "nativeLayers/kzView/KZLazyBasicToolNodeT.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

namespace Nuzzlepod {

// A sparingly consumed care tool over a sprite; the pet scene drops it when it refuses its touch.
class KZLazyBasicToolSprite : public KZLazyBasicToolNodeT<KZSpriteBase>,
                              public CcbNode<KZLazyBasicToolSprite, SpriteBaseLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZLazyBasicToolSprite";

    static KZLazyBasicToolSprite* create();
};

}  // namespace Nuzzlepod
