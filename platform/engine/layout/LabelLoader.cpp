/*
 * Passes text and size properties to a label, for the loaders that build on this one. Each handler
 * takes a property only if the node is a Label and the name is the one it knows; everything else
 * falls back to NodeLoader.
 */
#include "engine/layout/LabelLoader.h"

#include "engine/nodes/Label.h"

namespace engine {

void LabelLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                         const std::string& value, LayoutReader* reader) {
    Label* label = dynamic_cast<Label*>(node);
    if (label && name == "string")
        label->setString(value);
    else
        NodeLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void LabelLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                                       const std::string& text, LayoutReader* reader) {
    // "string" may arrive as either property type, and both end in setString(), so the later one
    // in the document's order wins.
    Label* label = dynamic_cast<Label*>(node);
    if (label && name == "string")
        label->setString(text);
    else
        NodeLoader::onHandlePropTypeText(node, parent, name, text, reader);
}

void LabelLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& size,
                                       LayoutReader* reader) {
    Label* label = dynamic_cast<Label*>(node);
    if (label && name == "dimensions")
        label->setDimensions(size);
    else
        NodeLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

}  // namespace engine
