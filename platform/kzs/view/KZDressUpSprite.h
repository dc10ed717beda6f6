#pragma once

#include "kzs/view/KZDressUpNodeT.h"
#include "kzs/view/KZSpriteBase.h"

// A garment sprite of layouts whose image may load on demand (see KZDressUpNodeT).
class KZDressUpSprite : public KZDressUpNodeT<KZSpriteBase> {
public:
    static KZDressUpSprite* create();
    bool init() override;
};
