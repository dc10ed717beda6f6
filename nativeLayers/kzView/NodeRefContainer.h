#pragma once

#include "kzs/view/PolymorphicTypeSafeNodeContainer.h"
#include "nativeLayers/kzView/NodeRef.h"

namespace Nuzzlepod {

// An outlet that keeps its node (of type T, else none): the layer it names may leave the
// scene while its owner still holds it.
template <typename T>
class NodeRefContainer : public PolymorphicTypeSafeNodeContainer {
public:
    explicit NodeRefContainer(NodeRef* slot) : m_slot(slot) {}
    void safeAssign(engine::Node* node) override { *m_slot = NodeRef(dynamic_cast<T*>(node)); }
    engine::Node* getNode() override { return m_slot->get(); }

private:
    NodeRef* m_slot;
};

}  // namespace Nuzzlepod
