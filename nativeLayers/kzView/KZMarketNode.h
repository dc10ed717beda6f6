#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "nodes/CcbNode.h"
#include "nodes/KZObserverNodeT.h"
#include "nodes/LayoutLoaders.h"

namespace Nuzzlepod {

// The food market: each time it enters the scene it lays the tools that its inventory
// keeps by category into the market's placeholder of that category, one tool a slot.
class KZMarketNode : public KZObserverNodeT<engine::Node>, public CcbNode<KZMarketNode, NodeLayoutLoader> {
public:
    static constexpr char kLayoutClassName[] = "KZMarketNode";

    static KZMarketNode* create();
    ~KZMarketNode() override;
    bool init() override;
    void onEnter() override;

    // Moves node from one parent to another, keeping it alive on the way.
    static void swapNodeParent(engine::Node* node, engine::Node* from, engine::Node* to);

private:
    void layOutCategory(engine::Node* category, engine::Node* inventory);
    engine::Node* findPlaceholder(engine::Node* node, const std::string& id, engine::Node* inventory);
};

}  // namespace Nuzzlepod
