#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "nodes/CcbNode.h"
#include "nodes/KZObserverNodeT.h"
#include "nodes/LayoutLoaders.h"

// A node (with its subtree) seen only in tester mode, that is while the tester file is in
// the asset folder. With "LoadDebugNodeVisibility" it shows itself on entering when the
// tester remembered its activation ("PersistActivationString") as shown.
class KZDebugNode : public KZObserverNodeT<engine::Node>, public CcbNode<KZDebugNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZDebugNode";
    static constexpr char kIsDebugNode[] = "IsDebugNode";

    static KZDebugNode* create();
    bool init() override;

    void setVisible(bool visible) override;
    void onEnter() override;
    bool isDebugMode() const;
    bool isDebugNodeVisibilityPersisted() const;

private:
    bool m_loadPersisted = false;
    std::string m_activation;
};
