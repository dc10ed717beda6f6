#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "Layer": a plain node's properties and the checks "touchEnabled" and "swallowsTouches".
class LayerLoader : public NodeLoader {
public:
    static LayerLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
};

}  // namespace engine
