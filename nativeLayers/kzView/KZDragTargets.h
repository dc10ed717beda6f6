#pragma once

#include <set>
#include <string>
#include <vector>

#include "nativeLayers/kzView/NodeRef.h"

class GameCharacterInterface;

namespace engine {
class Node;
}

namespace Nuzzlepod {

// The target nodes of one dragged tool: the nodes of the scene whose "targetId" is one of
// the tool's ids, and which of them lies under the tool. The scene walk is kept until the
// pet's visual state changes; targets that left the scene meanwhile are passed over.
class KZDragTargets {
public:
    void searchForDragTargets(engine::Node* root, const std::vector<std::string>& targetIds, bool anyTarget,
                              GameCharacterInterface* model);
    // The first active target (in identity order) whose collision box meets the tool's.
    engine::Node* getTargetUnderTool(engine::Node* tool) const;
    // The active targets still on the scene, in identity order.
    std::vector<engine::Node*> activeTargets() const;
    void removeTarget(engine::Node* node);
    bool empty() const;
    void clear();

private:
    void searchNode(engine::Node* node, const std::vector<std::string>& targetIds, bool anyTarget,
                    GameCharacterInterface& model);
    bool isTarget(engine::Node* node, const std::vector<std::string>& targetIds, bool anyTarget,
                  GameCharacterInterface& model) const;

    std::set<NodeRef> m_activeTargets;
    std::set<NodeRef> m_cachedTargets;
    int m_cachedVisualState = 0;
};

}  // namespace Nuzzlepod
