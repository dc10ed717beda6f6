#pragma once

#include "engine/nodes/Node.h"
#include "kzs/view/KZDressUpNodeT.h"

// A garment node of layouts that stands for a colour of the pet (see KZDressUpNodeT).
class KZColorDressUpNode : public KZDressUpNodeT<engine::Node> {
public:
    static KZColorDressUpNode* create();
    bool init() override;
};
