#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "engine/base/Ref.h"
#include "engine/geometry/Size.h"
#include "engine/geometry/Vec2.h"
#include "engine/layout/SelectorResolver.h"

namespace engine {

class LayoutReader;
class Node;

// Makes the node of one layout class and applies the layout's properties to it, one
// handler per property type. A loader for a node class derives from the loader of its
// engine base and handles the names it knows, passing the rest on to its base; a name
// nobody knows is logged and skipped. The four value handlers (float, integer, check,
// string) are where a loader takes properties before any engine meaning applies.
class NodeLoader : public Ref {
public:
    static NodeLoader* create();

    // A new, autoreleased node; null when it cannot be made.
    virtual Node* createNode(Node* parent, LayoutReader* reader);

    // "rotation", "skewX", "skewY", "scaleX", "scaleY".
    virtual void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                       LayoutReader* reader);
    // "tag", "zOrder", "opacity" (held within 0..255).
    virtual void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                         LayoutReader* reader);
    // "visible", "ignoreAnchorPointForPosition", "cascadeOpacity", "cascadeColor".
    virtual void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                       LayoutReader* reader);
    // "name".
    virtual void onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                        const std::string& value, LayoutReader* reader);

    // "position".
    virtual void onHandlePropTypePosition(Node* node, Node* parent, const std::string& name,
                                          const Vec2& position, LayoutReader* reader);
    // None on a plain node.
    virtual void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Vec2& point,
                                       LayoutReader* reader);
    // "contentSize".
    virtual void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& size,
                                      LayoutReader* reader);
    // "anchorPoint".
    virtual void onHandlePropTypeAnchor(Node* node, Node* parent, const std::string& name, const Vec2& anchor,
                                        LayoutReader* reader);
    // "scale": x and y factors.
    virtual void onHandlePropTypeScale(Node* node, Node* parent, const std::string& name, const Vec2& scale,
                                       LayoutReader* reader);
    // "rotation", "skewX", "skewY".
    virtual void onHandlePropTypeDegrees(Node* node, Node* parent, const std::string& name, float degrees,
                                         LayoutReader* reader);
    // "color".
    virtual void onHandlePropTypeColor3(Node* node, Node* parent, const std::string& name,
                                        const Color3B& color, LayoutReader* reader);
    // None on a plain node. The frame name as written; SpriteFrameLookup finds the frame.
    virtual void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                             const std::string& frameName, LayoutReader* reader);
    // None on a plain node.
    virtual void onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                                      const std::string& text, LayoutReader* reader);
    virtual void onHandlePropTypeFontTTF(Node* node, Node* parent, const std::string& name,
                                         const std::string& fontName, LayoutReader* reader);
    virtual void onHandlePropTypeFontSize(Node* node, Node* parent, const std::string& name, float fontSize,
                                          LayoutReader* reader);
    virtual void onHandlePropTypeFntFile(Node* node, Node* parent, const std::string& name,
                                         const std::string& fntFile, LayoutReader* reader);
    // "ccbFile": the root of the nested layout, added as a child.
    virtual void onHandlePropTypeCCBFile(Node* node, Node* parent, const std::string& name,
                                         Node* documentRoot, LayoutReader* reader);
    // Menu and control selectors, already resolved on their target. None on a plain node.
    virtual void onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name,
                                       const MenuHandler& handler, LayoutReader* reader);
    virtual void onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                              const ControlHandler& handler, int controlEvents,
                                              LayoutReader* reader);

protected:
    // Logs a property no handler took; reading goes on.
    void reportUnhandled(const char* type, const std::string& name, LayoutReader* reader) const;
};

}  // namespace engine
