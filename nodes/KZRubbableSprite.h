#pragma once

#include "kzs/view/KZSpriteBase.h"
#include "nodes/CcbNode.h"
#include "nodes/KZRubbableNodeT.h"
#include "nodes/LayoutLoaders.h"

// A sprite that can be pressed and rubbed.
class KZRubbableSprite : public KZRubbableNodeT<KZSpriteBase>,
                         public CcbNode<KZRubbableSprite, SpriteBaseLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZRubbableSprite";

    static KZRubbableSprite* create();
};
