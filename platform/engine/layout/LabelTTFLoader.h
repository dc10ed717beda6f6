#pragma once

#include "engine/layout/LabelLoader.h"

namespace engine {

// Loads "LabelTTF": a label's properties and the font "fontName" of size "fontSize".
class LabelTTFLoader : public LabelLoader {
public:
    static LabelTTFLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                 const std::string& fontName, LayoutReader* reader) override;
    void onHandlePropTypeFontSize(Node* node, Node* parent, const std::string& name, float fontSize,
                                  LayoutReader* reader) override;
};

}  // namespace engine
