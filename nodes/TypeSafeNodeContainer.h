#pragma once

#include "engine/nodes/Node.h"
#include "kzs/view/PolymorphicTypeSafeNodeContainer.h"

// The outlet of a layout owner's member of type T*: a node of the member's name goes
// into the member when it is a T; a node of another class, or none, leaves it null.
// The container does not own the node.
template <typename T>
class TypeSafeNodeContainer : public PolymorphicTypeSafeNodeContainer {
public:
    explicit TypeSafeNodeContainer(T** slot) : m_slot(slot) {}

    void safeAssign(engine::Node* node) override { *m_slot = dynamic_cast<T*>(node); }
    engine::Node* getNode() override { return *m_slot; }

private:
    T** m_slot;
};
