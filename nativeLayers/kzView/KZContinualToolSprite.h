/*
 * Joins the shared continual tool behaviour to a sprite base and the sprite layout loader; the
 * class itself adds only its layout name and create().
 */
#pragma once

#include "kzs/view/KZSpriteBase.h"
#include "nativeLayers/kzView/KZContinualToolNodeT.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

namespace Nuzzlepod {

// A continual care tool over a sprite.
class KZContinualToolSprite : public KZContinualToolNodeT<KZSpriteBase>,
                              public CcbNode<KZContinualToolSprite, SpriteBaseLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZContinualToolSprite";

    static KZContinualToolSprite* create();
};

}  // namespace Nuzzlepod
