/*
 * Makes labels with a font name and a font size, which arrive one by one as properties after the
 * label exists. Names it does not know go on to NodeLoader.
 */
#include "engine/layout/LabelTTFLoader.h"

#include "engine/nodes/Label.h"

namespace engine {

LabelTTFLoader* LabelTTFLoader::create() { return createAutoreleased<LabelTTFLoader>(); }

// The empty text, empty font name and size 12 are starting values; a label whose layout gives no
// "fontSize" is not resized here.
Node* LabelTTFLoader::createNode(Node*, LayoutReader*) { return Label::createWithTTF("", "", 12); }

void LabelTTFLoader::onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                             const std::string& fontName, LayoutReader* reader) {
    Label* label = dynamic_cast<Label*>(node);
    if (label && name == "fontName")
        label->setFontName(fontName);
    else
        NodeLoader::onHandlePropTypeFontTTF(node, parent, name, fontName, reader);
}

void LabelTTFLoader::onHandlePropTypeFontSize(Node* node, Node* parent, const std::string& name,
                                              float fontSize, LayoutReader* reader) {
    Label* label = dynamic_cast<Label*>(node);
    if (label && name == "fontSize")
        label->setFontSize(fontSize);
    else
        NodeLoader::onHandlePropTypeFontSize(node, parent, name, fontSize, reader);
}

}  // namespace engine
