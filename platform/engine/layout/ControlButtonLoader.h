#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Loads "ControlButton": the text "title", the sprite frame "backgroundSpriteFrame" (both
// for the normal state), the size "preferredSize", the check "enabled", and the control
// selector "ccControl" for its events.
class ControlButtonLoader : public LayerLoader {
public:
    static ControlButtonLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               LayoutReader* reader) override;
    void onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& text,
                              LayoutReader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& size,
                              LayoutReader* reader) override;
    void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                     const std::string& frameName, LayoutReader* reader) override;
    void onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                      const ControlHandler& handler, int controlEvents,
                                      LayoutReader* reader) override;
};

}  // namespace engine
