/*
 * Finds the nodes a dragged tool can hit and tests the tool against them. A walk of the node tree
 * fills a cached set, and its on-stage members are copied to the active set, which the hit test
 * reads and removeTarget() shrinks. A search only adds active targets, so clear() must come first
 * for a new drag; it leaves the cache in place.
 */
#include "nativeLayers/kzView/KZDragTargets.h"

#include <algorithm>

#include "code/pebblimoor/GameCharacterInterface.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "nativeLayers/kzView/ToolNames.h"
#include "nodes/KZTouchableNodeT.h"

namespace Nuzzlepod {

void KZDragTargets::searchForDragTargets(engine::Node* root, const std::vector<std::string>& targetIds,
                                         bool anyTarget, GameCharacterInterface* model) {
    if (!model) return;
    // Walks the tree again only when nothing is cached or the visual state changed; a different id
    // list alone does not cause it.
    if (m_cachedTargets.empty() || m_cachedVisualState != model->getVisualState()) {
        m_cachedTargets.clear();
        if (root) searchNode(root, targetIds, anyTarget, *model);
        m_cachedVisualState = model->getVisualState();
    }
    for (const NodeRef& target : m_cachedTargets) {
        if (target.isOnStage()) m_activeTargets.insert(target);
    }
}

engine::Node* KZDragTargets::getTargetUnderTool(engine::Node* tool) const {
    if (m_activeTargets.empty() || !tool->isVisible()) return nullptr;
    const engine::Rect toolRect = KZTouchableNodeT<engine::Node>::getCollisionRect(tool);
    for (const NodeRef& target : m_activeTargets) {
        if (!target.isOnStage()) continue;
        const engine::Rect rect = KZTouchableNodeT<engine::Node>::getCollisionRect(target.get());
        // An empty rectangle has no area to hit, so it is passed over.
        if (rect.size.width == 0 || rect.size.height == 0) continue;
        // When several targets overlap the tool, the first in set order wins, not the nearest.
        if (rect.intersectsRect(toolRect)) return target.get();
    }
    return nullptr;
}

std::vector<engine::Node*> KZDragTargets::activeTargets() const {
    std::vector<engine::Node*> targets;
    for (const NodeRef& target : m_activeTargets) {
        if (target.isOnStage()) targets.push_back(target.get());
    }
    return targets;
}

void KZDragTargets::removeTarget(engine::Node* node) { m_activeTargets.erase(NodeRef(node)); }

bool KZDragTargets::empty() const { return m_activeTargets.empty(); }

void KZDragTargets::clear() { m_activeTargets.clear(); }

void KZDragTargets::searchNode(engine::Node* node, const std::vector<std::string>& targetIds, bool anyTarget,
                               GameCharacterInterface& model) {
    // Leaves out the node and everything below it.
    if (node->getTag() < ToolNames::SkippedSubtreeTagBelow) return;
    if (isTarget(node, targetIds, anyTarget, model)) m_cachedTargets.insert(node);
    for (engine::Node* child : node->getChildren()) searchNode(child, targetIds, anyTarget, model);
}

bool KZDragTargets::isTarget(engine::Node* node, const std::vector<std::string>& targetIds, bool anyTarget,
                             GameCharacterInterface& model) const {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    if (!properties || !properties->hasProperty(ToolNames::TargetId)) return false;
    // Accepts the node whatever its id, without asking for an active spot.
    if (anyTarget) return true;
    const std::string id = properties->getStringProperty(ToolNames::TargetId);
    if (std::find(targetIds.begin(), targetIds.end(), id) == targetIds.end()) return false;
    // An id unknown to the model counts as a target; a known spot must be active.
    return !model.spotExists(id) || model.isSpotActive(id);
}

}  // namespace Nuzzlepod
