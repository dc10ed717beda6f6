/*
 * Combines KZPressableNodeT's press behaviour, laid over KZSpriteBase, with layout loading through
 * the sprite loader, adding only a name and a factory.
 */
#pragma once

#include "kzs/view/KZSpriteBase.h"
#include "nodes/CcbNode.h"
#include "nodes/KZPressableNodeT.h"
#include "nodes/LayoutLoaders.h"

// A layout button drawn as a sprite.
class KZPressableSprite : public KZPressableNodeT<KZSpriteBase>,
                          public CcbNode<KZPressableSprite, SpriteBaseLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZPressableSprite";

    static KZPressableSprite* create();
};
