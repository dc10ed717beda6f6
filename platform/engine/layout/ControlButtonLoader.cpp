/*
 * Creates control buttons for a layout and applies their properties as they are read. Each handler
 * checks that the node is a ControlButton and that the property name is its own; otherwise it
 * passes the call with the same arguments to LayerLoader. Title and background are set for the
 * normal state only.
 */
#include "engine/layout/ControlButtonLoader.h"

#include "engine/layout/SpriteFrameLookup.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

namespace engine {

ControlButtonLoader* ControlButtonLoader::create() { return createAutoreleased<ControlButtonLoader>(); }

Node* ControlButtonLoader::createNode(Node*, LayoutReader*) { return ControlButton::create(); }

void ControlButtonLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                                LayoutReader* reader) {
    // The cast gives null for another kind of node, which then takes the base path even if the
    // name matches.
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    if (button && name == "enabled")
        button->setEnabled(value);
    else
        LayerLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ControlButtonLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                                               const std::string& text, LayoutReader* reader) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    if (button && name == "title")
        button->setTitleForState(text, Control::NORMAL);
    else
        LayerLoader::onHandlePropTypeText(node, parent, name, text, reader);
}

void ControlButtonLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name,
                                               const Size& size, LayoutReader* reader) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    // Other size properties still reach the base loader.
    if (button && name == "preferredSize")
        button->setPreferredSize(size);
    else
        LayerLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void ControlButtonLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                      const std::string& frameName, LayoutReader* reader) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    // Leaving early here means that a matching name never reaches the base loader, even when the
    // frame is not found.
    if (!button || name != "backgroundSpriteFrame") {
        LayerLoader::onHandlePropTypeSpriteFrame(node, parent, name, frameName, reader);
        return;
    }
    // An unknown frame name leaves the button's background as it was.
    if (SpriteFrame* frame = SpriteFrameLookup::find(frameName))
        button->setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrame(frame), Control::NORMAL);
}

void ControlButtonLoader::onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                                       const ControlHandler& handler, int controlEvents,
                                                       LayoutReader* reader) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    if (!button || name != "ccControl") {
        LayerLoader::onHandlePropTypeBlockControl(node, parent, name, handler, controlEvents, reader);
        return;
    }
    // The handler is captured by value because the parameter is only a reference, while the button
    // calls it later. The event is turned into an int to fit the ControlHandler call, and
    // controlEvents selects the events to listen for.
    button->addHandlerForControlEvents(
        [handler](Ref* sender, Control::EventType event) { handler(sender, static_cast<int>(event)); },
        controlEvents);
}

}  // namespace engine
