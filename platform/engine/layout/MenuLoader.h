#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Loads "Menu": a layer's properties and the check "enabled". Only menu items are taken as children.
class MenuLoader : public LayerLoader {
public:
    static MenuLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
};

}  // namespace engine
