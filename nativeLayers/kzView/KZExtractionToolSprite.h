/*
 * Joins the extraction behaviour of KZExtractionToolNodeT, here over KZSpriteBase, with CcbNode,
 * which receives this class and SpriteBaseLayoutLoader; only a layout class name and a factory are
 * added.
 */
#pragma once

#include "kzs/view/KZSpriteBase.h"
#include "nativeLayers/kzView/KZExtractionToolNodeT.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"

namespace Nuzzlepod {

// An extraction tool over a sprite.
class KZExtractionToolSprite : public KZExtractionToolNodeT<KZSpriteBase>,
                               public CcbNode<KZExtractionToolSprite, SpriteBaseLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZExtractionToolSprite";

    static KZExtractionToolSprite* create();
};

}  // namespace Nuzzlepod
