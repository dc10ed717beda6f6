#pragma once

#include "engine/layout/LabelLoader.h"

namespace engine {

// Loads "LabelBMFont": a label's properties and the bitmap font file "fntFile".
class LabelBMFontLoader : public LabelLoader {
public:
    static LabelBMFontLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name,
                                 const std::string& fntFile, LayoutReader* reader) override;
};

}  // namespace engine
