/*
 * Joins the shared basic tool behaviour to a sprite base and the sprite layout loader; the class
 * adds only its layout name and create().
 */
#pragma once

#include "kzs/view/KZSpriteBase.h"
#include "nativeLayers/kzView/KZBasicToolNodeT.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

namespace Nuzzlepod {

// A basic care tool over a sprite.
class KZBasicToolSprite : public KZBasicToolNodeT<KZSpriteBase>,
                          public CcbNode<KZBasicToolSprite, SpriteBaseLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZBasicToolSprite";

    static KZBasicToolSprite* create();
};

}  // namespace Nuzzlepod
