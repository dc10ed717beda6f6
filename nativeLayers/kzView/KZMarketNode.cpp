/*
 * Moves the tools of each inventory category into the slots of the market placeholder with the
 * same tool id. onEnter() finds the inventory and passes each category to layOutCategory(), which
 * pairs tools and slots by index and moves them with swapNodeParent(). Missing nodes are reported
 * through assertion() and that part of the layout is skipped.
 */
#include "nativeLayers/kzView/KZMarketNode.h"

#include <vector>

#include "kzs/diagnostics/Alert.h"
#include "kzs/view/KZLayer.h"

namespace Nuzzlepod {

namespace {

// The line is a parameter so that the report names the place of the failed check, not this helper.
void assertion(int line, const std::string& expression) {
    KZS::qx_assert("nativeLayers/kzView/marketController", line, expression.c_str());
}

std::string toolIdOf(engine::Node* node) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties ? properties->getStringProperty("toolId") : std::string();
}

// The property has to exist: an empty id would otherwise match any node that merely lacks a tool
// id.
bool bearsToolId(engine::Node* node, const std::string& id) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties && properties->hasProperty("toolId") && properties->getStringProperty("toolId") == id;
}

}  // namespace

KZMarketNode* KZMarketNode::create() { return createInitialised(); }

KZMarketNode::~KZMarketNode() { unscheduleAllCallbacks(); }

bool KZMarketNode::init() { return true; }

void KZMarketNode::onEnter() {
    KZObserverNodeT<engine::Node>::onEnter();
    engine::Node* inventory = KZLayer::getChildByProperty(this, "name", "foodMarketInventory");
    if (!inventory) return assertion(__LINE__, "Inventory node not found in Market");
    const std::vector<engine::Node*> categories = inventory->getChildren();
    for (engine::Node* category : categories) layOutCategory(category, inventory);
}

void KZMarketNode::layOutCategory(engine::Node* category, engine::Node* inventory) {
    const std::string id = toolIdOf(category);
    engine::Node* placeholder = findPlaceholder(this, id, inventory);
    if (!placeholder) {
        return assertion(__LINE__,
                         "Category node in inventory has no matching category placeholder node in market.");
    }
    // Copied, because each move takes a tool out of the category's own child list while the loop
    // is running.
    const std::vector<engine::Node*> tools = category->getChildren();
    const std::vector<engine::Node*> slots = placeholder->getChildren();
    if (tools.size() > slots.size())
        assertion(__LINE__, "Not enough placeholders for tools of category" + id + " in market");
    // Stops at the shorter list: with 5 tools and 3 slots the first 3 move and the other 2 stay in
    // the inventory.
    for (std::size_t index = 0; index < tools.size() && index < slots.size(); ++index)
        swapNodeParent(tools[index], category, slots[index]);
}

// The placeholder of a category lies outside the inventory, whose category node bears the same id.
engine::Node* KZMarketNode::findPlaceholder(engine::Node* node, const std::string& id,
                                            engine::Node* inventory) {
    // Searches depth first and returns the first match; the starting node itself isn't tested.
    for (engine::Node* child : node->getChildren()) {
        if (child == inventory) continue;
        if (bearsToolId(child, id)) return child;
        if (engine::Node* found = findPlaceholder(child, id, inventory)) return found;
    }
    return nullptr;
}

void KZMarketNode::swapNodeParent(engine::Node* node, engine::Node* from, engine::Node* to) {
    if (!node || !to) return;
    // Removal drops the old parent's reference, which may be the last one; this extra reference
    // keeps the node alive until the new parent holds it.
    node->retain();
    if (from)
        from->removeChild(node, true);
    else
        node->removeFromParentAndCleanup(true);
    to->addChild(node);
    node->release();
}

}  // namespace Nuzzlepod
