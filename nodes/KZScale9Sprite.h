/*
 * Combines KZObserverNodeT, laid over the engine's Scale9Sprite, with layout loading from CcbNode;
 * the class itself adds only a name and a factory.
 */
#pragma once

#include "engine/nodes/Scale9Sprite.h"
#include "nodes/CcbNode.h"
#include "nodes/KZObserverNodeT.h"
#include "nodes/LayoutLoaders.h"

// A stretchable image with properties and observer actions.
class KZScale9Sprite : public KZObserverNodeT<engine::Scale9Sprite>,
                       public CcbNode<KZScale9Sprite, Scale9SpriteLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZScale9Sprite";

    static KZScale9Sprite* create();
};
