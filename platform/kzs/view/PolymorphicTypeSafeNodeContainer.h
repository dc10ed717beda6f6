#pragma once

namespace engine {
class Node;
}

// An outlet of a layout owner: the slot a node of a member name goes into, with the type
// test of that slot. The node kit's TypeSafeNodeContainer<T> is the typed form.
class PolymorphicTypeSafeNodeContainer {
public:
    virtual ~PolymorphicTypeSafeNodeContainer() {}
    // Stores the node when the slot's type admits it, else null.
    virtual void safeAssign(engine::Node* node) = 0;
    virtual engine::Node* getNode() = 0;
};
