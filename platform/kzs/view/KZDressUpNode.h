#pragma once

#include "engine/nodes/Node.h"
#include "kzs/view/KZDressUpNodeT.h"

// A garment node of layouts (see KZDressUpNodeT).
class KZDressUpNode : public KZDressUpNodeT<engine::Node> {
public:
    static KZDressUpNode* create();
    bool init() override;
};
