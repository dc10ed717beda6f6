#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Loads "ScrollView": a layer's properties, the size "viewSize", the point
// "contentOffset", the check "bounces" and the int "direction" (0 none, 1 horizontal,
// 2 vertical, 3 both). Its children go into its container.
class ScrollViewLoader : public LayerLoader {
public:
    static ScrollViewLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& size,
                              LayoutReader* reader) override;
    void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Vec2& point,
                               LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
    void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                 LayoutReader* reader) override;
};

}  // namespace engine
