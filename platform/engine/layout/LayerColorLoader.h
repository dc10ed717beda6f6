#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Loads "LayerColor": a layer whose "color" and "opacity" fill it.
class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

}  // namespace engine
