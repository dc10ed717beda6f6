/*
 * Makes plain layers and sets their two touch switches from check properties.
 */
#include "engine/layout/LayerLoader.h"

#include "engine/nodes/Layer.h"

namespace engine {

LayerLoader* LayerLoader::create() { return createAutoreleased<LayerLoader>(); }

Node* LayerLoader::createNode(Node*, LayoutReader*) { return Layer::create(); }

void LayerLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                        LayoutReader* reader) {
    // The cast is tested in both branches, so a node that is no Layer, or a check with another
    // name, reaches NodeLoader's handler.
    Layer* layer = dynamic_cast<Layer*>(node);
    if (layer && name == "touchEnabled")
        layer->setTouchEnabled(value);
    else if (layer && name == "swallowsTouches")
        layer->setSwallowsTouches(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace engine
