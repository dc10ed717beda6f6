#pragma once

#include "kzs/view/KZSpriteBase.h"
#include "nodes/CcbNode.h"
#include "nodes/KZObserverNodeT.h"
#include "nodes/LayoutLoaders.h"

// A layout sprite with properties and observer actions.
class KZSprite : public KZObserverNodeT<KZSpriteBase>, public CcbNode<KZSprite, SpriteBaseLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZSprite";

    static KZSprite* create();
};
