/*
 * Creates scroll views and applies the properties that only they have. Each handler takes a
 * property if the node really is a ScrollView and the name matches, and otherwise hands the
 * unchanged arguments to LayerLoader, the direct base. Calling NodeLoader from here instead would
 * skip whatever LayerLoader handles.
 */
#include "engine/layout/ScrollViewLoader.h"

#include "engine/ui/ScrollView.h"

namespace engine {

ScrollViewLoader* ScrollViewLoader::create() { return createAutoreleased<ScrollViewLoader>(); }

Node* ScrollViewLoader::createNode(Node*, LayoutReader*) { return ScrollView::create(); }

void ScrollViewLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name,
                                            const Size& size, LayoutReader* reader) {
    // The cast gives null for a node of another class, which sends the property to the base
    // handler instead of failing.
    ScrollView* view = dynamic_cast<ScrollView*>(node);
    if (view && name == "viewSize")
        view->setViewSize(size);
    else
        LayerLoader::onHandlePropTypeSize(node, parent, name, size, reader);
}

void ScrollViewLoader::onHandlePropTypePoint(Node* node, Node* parent, const std::string& name,
                                             const Vec2& point, LayoutReader* reader) {
    ScrollView* view = dynamic_cast<ScrollView*>(node);
    if (view && name == "contentOffset")
        view->setContentOffset(point);
    else
        LayerLoader::onHandlePropTypePoint(node, parent, name, point, reader);
}

void ScrollViewLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                             LayoutReader* reader) {
    ScrollView* view = dynamic_cast<ScrollView*>(node);
    if (view && name == "bounces")
        view->setBounceable(value);
    else
        LayerLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                               LayoutReader* reader) {
    ScrollView* view = dynamic_cast<ScrollView*>(node);
    // The range is checked before the cast so that no value outside 0..3 becomes a Direction. A
    // "direction" of 4 is passed to LayerLoader like a name this loader doesn't take.
    if (view && name == "direction" && value >= 0 && value <= 3)
        view->setDirection(static_cast<ScrollView::Direction>(value));
    else
        LayerLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

}  // namespace engine
