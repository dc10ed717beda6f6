#pragma once

#include "engine/nodes/Node.h"
#include "kzs/view/KZDressUpNodeT.h"

// A garment node of layouts that stands for a colour of the pet (see KZDressUpNodeT). Put on,
// it tells the scene the colour chosen for its category: "dressupTint" with {"toolId",
// "categoryId"}.
class KZColorDressUpNode : public KZDressUpNodeT<engine::Node> {
public:
    static KZColorDressUpNode* create();
    bool init() override;

protected:
    void onPutOn() override;
};
