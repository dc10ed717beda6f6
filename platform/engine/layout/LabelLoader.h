#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// The label properties both label loaders read: "string" as text or as a plain string,
// and the size "dimensions".
class LabelLoader : public NodeLoader {
public:
    void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                LayoutReader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& text,
                              LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& size,
                              LayoutReader* reader) override;
};

}  // namespace engine
