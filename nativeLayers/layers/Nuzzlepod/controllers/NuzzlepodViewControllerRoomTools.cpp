/*
 * Loads the tool panel of the current room and keeps track of what the pet wears. A dress-up item
 * is named first by setDressupItemToolId and takes effect when the layout reports it visible,
 * which is when it is consumed and reacted to. Tints and shown items are remembered by category,
 * so that a colour can be applied again to nodes that come later. getToolActiveTarget finds where
 * a tool can be used in the view.
 */
#include <algorithm>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace gc = GlobalConstants;

namespace {

// The oldest item makes room for a third one.
const size_t kShownItemsPerCategory = 2;
// A room need above this takes no more from a worn item.
const int kWornItemNeedLimit = 94;

}  // namespace

// Room tools

void NuzzlepodViewController::loadTools(float) {
    if (!_tools) return;
    const std::string location = getCurrentLocation();
    for (engine::Node* child : _tools->getChildren()) {
        auto* properties = dynamic_cast<CCBDynamicProperties*>(child);
        // The panel of this room is already in place, so it isn't loaded twice.
        if (properties && properties->getStringProperty("name") == location) return;
    }
    if (location == "playground" && !isPlaygroundTutorialCompleted() && !isPlaygroundTutorialAfterGame())
        return;
    // No animation for the first room of a run or while a mini game's popup is closing.
    const bool animated = !m_locationsHelper.getPreviousLocation().empty() && !m_miniGamePopupClosing;
    tryLoadLayer(_tools, "ccb/CCBs/UI/UI_" + location + "Tools.ccbi", -1, false, animated);
    updateRewardedAdsButton(isRewardedAdReady());
    updateOverlays();
}

void NuzzlepodViewController::onToolSliderNotification(const KZS::NotificationData& data) {
    if (!data.dictionary) return;
    const std::string name = data.dictionary->valueForKey("notificationId");
    engine::Node* const buttons[] = {_gotoMarket1, _gotoMarket2, _gotoMarket3};
    // Places 2 to 4 map to the three arrows in order: an id containing "Empty3" shows _gotoMarket2
    // and one containing "Full3" hides it. Place 1 has no arrow.
    for (int place = 2; place <= 4; ++place) {
        engine::Node* button = buttons[place - 2];
        if (!button) continue;
        if (name.find("Empty" + std::to_string(place)) != std::string::npos) button->setVisible(true);
        if (name.find("Full" + std::to_string(place)) != std::string::npos) button->setVisible(false);
    }
}

// Dress-up items

void NuzzlepodViewController::setDressupItemToolId(const std::string& toolId) {
    m_pendingDressupItem = toolId;
}

void NuzzlepodViewController::onDressUpItemBecomeVisible(const KZS::NotificationData&) {
    const std::string item = m_pendingDressupItem;
    // Taken once: a second notification with no new item set finds an empty name and does nothing.
    m_pendingDressupItem.clear();
    if (item.empty()) return;
    // Missions and consumption count the first wearing only; the reaction below runs at each one.
    if (m_wornItems.insert(item).second) {
        const std::string need = getNeedFromCurrentLocation();
        // A room without a need gives 0, which is under the limit, so the item is consumed there.
        // With a need, 94 percent still consumes and 95 does not.
        const int value = need.empty() ? 0 : m_model.getNeedValueInPercents(need);
        postMissionUpdate(gc::Notifications::Consume, item, m_model.getToolCategory(item), "1");
        if (value <= kWornItemNeedLimit) m_model.consumeTool(item, ConsumeNeedImmediateXpDeferred, 1);
    }
    runToolReaction(item);
    notify(gc::Notifications::DressupItemBecomeVisible);
}

void NuzzlepodViewController::onDressUpTint(const KZS::NotificationData& data) {
    engine::Dictionary* payload = requiredPayload(data);
    if (!payload) return;
    const std::string toolId = payload->valueForKey("toolId");
    // The latest tint replaces the earlier one of its category, and tintColorDressupCategory reads
    // it back from here.
    m_tints[payload->valueForKey(gc::NameParts::CategoryId)] = toolId;
    notify(toolId + ".tint");
}

void NuzzlepodViewController::tintColorDressupCategory(engine::Node* node) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    if (!properties || !properties->hasProperty("colorDressupCategoryId")) return;
    auto tint = m_tints.find(properties->getStringProperty("colorDressupCategoryId"));
    if (tint != m_tints.end()) notify(tint->second + ".tint");
}

// The item shown is the one named, whether or not an item is pending.
bool NuzzlepodViewController::notifyDressupItemBecomeVisible(const std::string& toolId) {
    const std::string category = m_model.getToolCategory(toolId);
    auto shown = m_shownDressupItems.find(category);
    // The first item of a category is recorded but returns false, as does an item already shown.
    // True means that a new item joined others.
    if (shown == m_shownDressupItems.end()) {
        m_shownDressupItems[category] = {toolId};
        return false;
    }
    std::vector<std::string>& items = shown->second;
    if (std::find(items.begin(), items.end(), toolId) != items.end()) return false;
    // Holding a and b, a new c drops a and leaves b and c, oldest first.
    if (items.size() == kShownItemsPerCategory) items.erase(items.begin());
    items.push_back(toolId);
    return true;
}

const std::map<std::string, std::vector<std::string>>& NuzzlepodViewController::getShownDressupItems() const {
    return m_shownDressupItems;
}

engine::Node* NuzzlepodViewController::getToolActiveTarget(engine::Node* toolNode) const {
    auto* tool = dynamic_cast<CCBDynamicProperties*>(toolNode);
    if (!tool) return nullptr;
    engine::Node* view = const_cast<NuzzlepodViewController*>(this)->getView();
    // The ids are tried in the order the tool lists them, and the first usable one wins.
    for (const std::string& targetId : tool->getStringsProperty("toolTargetIds", ',')) {
        engine::Node* target = KZLayer::getChildByProperty(view, "targetId", targetId);
        if (!target) continue;
        // For a spot known to the model its active state decides, whether or not the node is seen;
        // other targets have to be seen.
        if (m_model.spotExists(targetId)) {
            if (m_model.isSpotActive(targetId)) return target;
        } else if (isNodeSeen(target)) {
            return target;
        }
    }
    return nullptr;
}
