/*
 * Makes the LayerColor nodes and leaves their properties to the handlers inherited from
 * LayerLoader.
 */
#include "engine/layout/LayerColorLoader.h"

#include "engine/nodes/LayerColor.h"

namespace engine {

LayerColorLoader* LayerColorLoader::create() { return createAutoreleased<LayerColorLoader>(); }

Node* LayerColorLoader::createNode(Node*, LayoutReader*) { return LayerColor::create(); }

}  // namespace engine
