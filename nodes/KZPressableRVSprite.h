/*
 * Combines PressableRVNodeT, laid over KZSpriteBase, with layout loading through the sprite
 * loader; only the layout name and factory are added.
 */
#pragma once

#include "kzs/view/KZSpriteBase.h"
#include "nodes/CcbNode.h"
#include "nodes/LayoutLoaders.h"
#include "nodes/PressableRVNodeT.h"

// A rewarded-video button drawn as a sprite.
class KZPressableRVSprite : public PressableRVNodeT<KZSpriteBase>,
                            public CcbNode<KZPressableRVSprite, SpriteBaseLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZPressableRVSprite";

    static KZPressableRVSprite* create();
};
