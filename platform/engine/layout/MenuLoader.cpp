/*
 * Makes Menu nodes and adds one check property to what LayerLoader handles.
 */
#include "engine/layout/MenuLoader.h"

#include "engine/ui/Menu.h"

namespace engine {

MenuLoader* MenuLoader::create() { return createAutoreleased<MenuLoader>(); }

Node* MenuLoader::createNode(Node*, LayoutReader*) { return Menu::create(); }

void MenuLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                       LayoutReader* reader) {
    Menu* menu = dynamic_cast<Menu*>(node);
    // Other names, such as "visible", and nodes that are not a Menu go on to the layer's handler.
    if (menu && name == "enabled")
        menu->setEnabled(value);
    else
        LayerLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

}  // namespace engine
