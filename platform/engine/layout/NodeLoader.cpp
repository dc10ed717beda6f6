/*
 * Makes plain nodes and applies the properties common to them, and is the last stop for loaders
 * that derive from it. There is one handler for each property type, and within it the property
 * name selects the setter. A derived loader overrides a handler, takes the names it knows and
 * passes the rest down. A name that gets here and is still unknown changes nothing on the node: it
 * is logged as a warning and the handler returns normally, so a layout with an unused property
 * still loads.
 */
#include "engine/layout/NodeLoader.h"

#include <algorithm>

#include "engine/layout/LayoutReader.h"
#include "engine/nodes/Node.h"
#include "kzs/diagnostics/Log.h"

namespace engine {

NodeLoader* NodeLoader::create() { return createAutoreleased<NodeLoader>(); }

Node* NodeLoader::createNode(Node*, LayoutReader*) { return Node::create(); }

// The two scale factors can be set singly here; the scale handler sets both from one value.
void NodeLoader::onHandlePropTypeFloat(Node* node, Node*, const std::string& name, float value,
                                       LayoutReader* reader) {
    if (name == "rotation")
        node->setRotation(value);
    else if (name == "skewX")
        node->setSkewX(value);
    else if (name == "skewY")
        node->setSkewY(value);
    else if (name == "scaleX")
        node->setScaleX(value);
    else if (name == "scaleY")
        node->setScaleY(value);
    else
        reportUnhandled("float", name, reader);
}

// Opacity is clamped before it is narrowed to eight bits: 300 becomes 255 and -5 becomes 0, where
// the bare cast would wrap 300 round to 44.
void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, const std::string& name, int value,
                                         LayoutReader* reader) {
    if (name == "tag")
        node->setTag(value);
    else if (name == "zOrder")
        node->setLocalZOrder(value);
    else if (name == "opacity")
        node->setOpacity(static_cast<std::uint8_t>(std::clamp(value, 0, 255)));
    else
        reportUnhandled("int", name, reader);
}

// A name added by a derived loader, such as "enabled" for a menu, is unknown here and ends in the
// warning if it is passed down.
void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, const std::string& name, bool value,
                                       LayoutReader* reader) {
    if (name == "visible")
        node->setVisible(value);
    else if (name == "ignoreAnchorPointForPosition")
        node->setIgnoreAnchorPointForPosition(value);
    else if (name == "cascadeOpacity")
        node->setCascadeOpacityEnabled(value);
    else if (name == "cascadeColor")
        node->setCascadeColorEnabled(value);
    else
        reportUnhandled("check", name, reader);
}

void NodeLoader::onHandlePropTypeString(Node* node, Node*, const std::string& name, const std::string& value,
                                        LayoutReader* reader) {
    if (name == "name")
        node->setName(value);
    else
        reportUnhandled("string", name, reader);
}

// The type has to match as well as the name: "position" sent as a point goes to the next handler,
// which sets nothing and warns.
void NodeLoader::onHandlePropTypePosition(Node* node, Node*, const std::string& name, const Vec2& position,
                                          LayoutReader* reader) {
    if (name == "position")
        node->setPosition(position);
    else
        reportUnhandled("position", name, reader);
}

// A plain node has no property of this type, so every name is reported; a loader whose node has
// one must override this. The same holds for the other handlers below that only report.
void NodeLoader::onHandlePropTypePoint(Node*, Node*, const std::string& name, const Vec2&,
                                       LayoutReader* reader) {
    reportUnhandled("point", name, reader);
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, const std::string& name, const Size& size,
                                      LayoutReader* reader) {
    if (name == "contentSize")
        node->setContentSize(size);
    else
        reportUnhandled("size", name, reader);
}

void NodeLoader::onHandlePropTypeAnchor(Node* node, Node*, const std::string& name, const Vec2& anchor,
                                        LayoutReader* reader) {
    if (name == "anchorPoint")
        node->setAnchorPoint(anchor);
    else
        reportUnhandled("anchor", name, reader);
}

void NodeLoader::onHandlePropTypeScale(Node* node, Node*, const std::string& name, const Vec2& scale,
                                       LayoutReader* reader) {
    // Tested first because two setters follow. A scale of (2, 0.5) sets scaleX to 2 and scaleY to
    // 0.5.
    if (name != "scale") {
        reportUnhandled("scale", name, reader);
        return;
    }
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
}

// The names are checked here before the call is passed on, so "scaleX" given in degrees is refused
// and the warning says "degrees", not "float". The qualified call runs this class's float handler
// directly, so a derived loader's override of the float handler is not reached from here.
void NodeLoader::onHandlePropTypeDegrees(Node* node, Node* parent, const std::string& name, float degrees,
                                         LayoutReader* reader) {
    // The same names as the float handler, as angles.
    if (name == "rotation" || name == "skewX" || name == "skewY")
        NodeLoader::onHandlePropTypeFloat(node, parent, name, degrees, reader);
    else
        reportUnhandled("degrees", name, reader);
}

// Colour carries no opacity; that comes separately, as an integer property.
void NodeLoader::onHandlePropTypeColor3(Node* node, Node*, const std::string& name, const Color3B& color,
                                        LayoutReader* reader) {
    if (name == "color")
        node->setColor(color);
    else
        reportUnhandled("color3", name, reader);
}

void NodeLoader::onHandlePropTypeSpriteFrame(Node*, Node*, const std::string& name, const std::string&,
                                             LayoutReader* reader) {
    reportUnhandled("spriteFrame", name, reader);
}

void NodeLoader::onHandlePropTypeText(Node*, Node*, const std::string& name, const std::string&,
                                      LayoutReader* reader) {
    reportUnhandled("text", name, reader);
}

void NodeLoader::onHandlePropTypeFontTTF(Node*, Node*, const std::string& name, const std::string&,
                                         LayoutReader* reader) {
    reportUnhandled("fontTTF", name, reader);
}

void NodeLoader::onHandlePropTypeFontSize(Node*, Node*, const std::string& name, float,
                                          LayoutReader* reader) {
    reportUnhandled("fontSize", name, reader);
}

void NodeLoader::onHandlePropTypeFntFile(Node*, Node*, const std::string& name, const std::string&,
                                         LayoutReader* reader) {
    reportUnhandled("fntFile", name, reader);
}

// The nested document's root arrives already made and becomes a child of this node, so this node's
// own properties, such as position and scale, apply around the nested layout.
void NodeLoader::onHandlePropTypeCCBFile(Node* node, Node*, const std::string& name, Node* documentRoot,
                                         LayoutReader* reader) {
    if (name == "ccbFile")
        node->addChild(documentRoot);
    else
        reportUnhandled("ccbFile", name, reader);
}

// Menu item loaders override this to take "block"; any other name they pass down is reported here.
void NodeLoader::onHandlePropTypeBlock(Node*, Node*, const std::string& name, const MenuHandler&,
                                       LayoutReader* reader) {
    reportUnhandled("block", name, reader);
}

void NodeLoader::onHandlePropTypeBlockControl(Node*, Node*, const std::string& name, const ControlHandler&,
                                              int, LayoutReader* reader) {
    reportUnhandled("blockControl", name, reader);
}

// The type text is the handler's own label, so the log shows which handler refused the name.
// Without a reader the document name is empty and the message starts with the colon.
void NodeLoader::reportUnhandled(const char* type, const std::string& name, LayoutReader* reader) const {
    const std::string document = reader ? reader->getCurrentDocumentName() : std::string();
    qxLog(kLogWarning, "Layout", "%s: %s property \"%s\" is not used by this node", document.c_str(), type,
          name.c_str());
}

}  // namespace engine
