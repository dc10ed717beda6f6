/*
 * Filters every request to show the node through the tester mode, and applies a remembered state
 * on entering.
 */
#include "nodes/KZDebugNode.h"

#include "kzs/diagnostics/Alert.h"
#include "nodes/DebugNodeVisibility.h"

KZDebugNode* KZDebugNode::create() { return createInitialised(); }

bool KZDebugNode::init() { return true; }

// Hiding always passes; showing takes effect only in tester mode.
void KZDebugNode::setVisible(bool visible) { engine::Node::setVisible(visible && isDebugMode()); }

void KZDebugNode::onEnter() {
    KZObserverNodeT<engine::Node>::onEnter();
    if (hasProperty(DebugNodeVisibility::kLoadDebugNodeVisibility)) {
        m_loadPersisted = getBoolProperty(DebugNodeVisibility::kLoadDebugNodeVisibility);
        if (!hasProperty(DebugNodeVisibility::kPersistActivationString))
            KZS::qx_assert(__FILE__, __LINE__, "Property not found : PersistActivationString");
        m_activation = getStringProperty(DebugNodeVisibility::kPersistActivationString);
    }
    // A remembered "shown" wins over the layout's flag, but without one the current flag is kept,
    // not cleared. Passing it through setVisible() again applies the tester filter to it.
    setVisible(m_loadPersisted && isDebugNodeVisibilityPersisted() ? true : isVisible());
}

bool KZDebugNode::isDebugMode() const { return DebugNodeVisibility::isDebugMode(); }

bool KZDebugNode::isDebugNodeVisibilityPersisted() const {
    return DebugNodeVisibility::isPersisted(m_activation);
}
