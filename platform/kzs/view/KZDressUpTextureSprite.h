#pragma once

#include "engine/nodes/Sprite.h"
#include "kzs/view/KZDressUpNodeT.h"

// A garment sprite of layouts over a plain engine sprite (see KZDressUpNodeT).
class KZDressUpTextureSprite : public KZDressUpNodeT<engine::Sprite> {
public:
    static KZDressUpTextureSprite* create();
    bool init() override;
};
