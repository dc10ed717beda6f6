/*
 * Turns presses on inventory cells and category tabs into inventory lists, purchases and dress-up
 * notifications. Opening a category builds one dictionary per tool, whose entries under
 * "notifications" tell the cell what to show, and posts the list as "<room>.items". A press on a
 * cell goes through handleOverlays, which selects an owned tool or tries to buy it; its result
 * decides whether dressupItemPressed goes on to post the category's dress-up notification. The
 * room decoration badge reuses the same item builder to look for new items and keeps its answer
 * per room in the local user data.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/nodes/Label.h"
#include "kzs/CMService.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZDressUpNodeT.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodFroskViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nodes/HelperUtils.h"
#include "nodes/KZNode.h"

namespace gc = GlobalConstants;

namespace {

const char* const kKitchenMarket = "kitchenMarket";
const char* const kDecorationsKey = "RoomDecorations_";
const char* const kCategoriesPrefix = "categories.";
const char* const kNew = "NEW";
const char* const kNoNew = "NO-NEW";
constexpr unsigned int kQuantityBit = 0x10;
// Tested with a single &, so either bit is enough. A mask of 0x40 shows the price state, while
// 0x50 also holds kQuantityBit, which buildDressupItem tests first, so the quantity wins.
constexpr unsigned int kPriceBits = 0x08 | 0x40;

std::string text(int value) { return HelperUtils::intToStr(value, "0"); }

// The inventory cell that holds a pressed node.
KZNode* itemOf(engine::Node* node) { return KZLayer::getParentOfType<KZNode>(node); }

// A missing payload is stored as an empty dictionary, not left out, because the key alone carries
// meaning: findNewRoomDecorationStatusForLocation only checks whether "dressupItem.isNew" is
// present.
void addEntry(engine::Dictionary* notifications, const std::string& name,
              engine::Dictionary* payload = nullptr) {
    notifications->setObject(payload ? payload : engine::Dictionary::create(), name);
}

KZS::UserDataService& localData() { return *KZS::UserDataService::instance(); }

}  // namespace

// Categories

void NuzzlepodFroskViewController::dressupCategoryPressed(engine::Node* node) {
    openCategory(node, stringProperty(node, gc::NameParts::CategoryId));
}

void NuzzlepodFroskViewController::kitchenMarketCategoryPressed(engine::Node* node) {
    // A null node opens "veg", so initKitchenMarket can hand over the result of its lookup without
    // checking it.
    openCategory(node, node ? stringProperty(node, gc::NameParts::CategoryId) : std::string("veg"));
}

void NuzzlepodFroskViewController::openCategory(engine::Node* node, const std::string& category) {
    // Stopping comes before playWhenOpen; the other way round it could cut off a timeline the
    // category has just started.
    stopCurrentAnimation();
    playWhenOpen(node);
    buildDressupItems(getCurrentLocation(), category);
}

// Sounds (".mp3" entries) and timelines a category starts as it opens.
void NuzzlepodFroskViewController::playWhenOpen(engine::Node* node) {
    // The cast gives null both for a null node and for a node without dynamic properties, so the
    // one test below covers both and the category still opens, only without effects.
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    if (!properties) return;
    // The property is a comma-separated list that may mix both kinds: "pop.mp3,shelfIn" plays a
    // sound and then runs the timeline "shelfIn".
    for (const std::string& entry : properties->getStringsProperty("playWhenOpen", ',')) {
        if (entry.find(".mp3") == std::string::npos) {
            runAnimation(entry, nullptr, false);
            continue;
        }
        // A sound that can't be found is skipped, and the entries after it still run.
        const std::string path = KZS::CMService::lookForFile(entry);
        if (!path.empty())
            qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->playEffect(path, 1, "-1");
    }
}

void NuzzlepodFroskViewController::buildDressupItems(const std::string& room, const std::string& category) {
    // The room name selects both the layout and the receiver: "bedroom" loads
    // UI_bedroomInventory.ccbi and is posted as "bedroom.items". The filler pattern has to keep
    // the word "filler", since handleOverlays recognises empty cells by it.
    engine::Dictionary* message = HelperPosts::dictionary(
        {{"ccbi", "ccb/CCBs/UI/UI_" + room + "Inventory.ccbi"}, {"clear", "1"}, {"filler", "filler%d"}});
    message->setObject(buildDressupItemsInternal(room, category), "items");
    notify(room + ".items", message);
    updateMarketCurrencyLabel(m_model.getCurrencyAmount("Coins"));
}

engine::Array* NuzzlepodFroskViewController::buildDressupItemsInternal(const std::string& room,
                                                                       const std::string& category) {
    engine::Array* items = engine::Array::create();
    // The market has no tool list of its own. It sells the kitchen's tools, so its name is swapped
    // for the lookup only, while the layout and notification keep "kitchenMarket".
    for (const std::string& tool : m_model.getToolsForLocation(room == kKitchenMarket ? "kitchen" : room)) {
        if (m_model.getToolCategory(tool) == category) items->addObject(buildDressupItem(tool));
    }
    // A category without tools gives an empty array, never null, so callers can loop over it
    // directly.
    return items;
}

// Describes one cell. Exactly one of the available, count and count0 entries is added, or none if
// the tool isn't owned and its mask has neither kind of bit. For example, count 3, price 50 and
// mask 0x10 give "dressupItem.count" with "3", "dressupItem.price" with "50" and a "marketItem."
// entry for the currency.
engine::Dictionary* NuzzlepodFroskViewController::buildDressupItem(const std::string& tool) {
    const unsigned int mask = m_toolOverlayHelper.getOverlayMask(tool, OVERLAY_TYPE_TOOL);
    const int price = m_model.getToolPrice(tool, 0);
    const int count = m_model.getToolCount(tool);
    // A count of -1 means owned for good; zero and above is a stock that can be used up or bought
    // again.
    const bool owned = count == -1;
    engine::Dictionary* notifications = engine::Dictionary::create();
    if (owned)
        addEntry(notifications, "dressupItem.available");
    else if (mask & kQuantityBit)
        addEntry(notifications, "dressupItem.count", HelperPosts::dictionary({{"count", text(count)}}));
    else if (mask & kPriceBits)
        addEntry(notifications, "dressupItem.count0");
    // Owned tools and tools with a price of zero or less get neither a price nor a currency entry.
    if (!owned && price > 0) {
        addEntry(notifications, "dressupItem.price", HelperPosts::dictionary({{"price", text(price)}}));
        addEntry(notifications, "marketItem." + m_model.getToolPriceCurrency(tool));
    }
    // The levels must be equal, not just reached: a tool that needs level 5 is marked new at level
    // 5 and loses the mark at level 6. Tools already owned are marked only if they belong to the
    // playground.
    const bool newLevel = m_model.getCurrentLevel() == getRequiredLevel(tool, OVERLAY_TYPE_TOOL, true);
    if (newLevel && (!owned || m_model.getToolLocation(tool) == "playground"))
        addEntry(notifications, "dressupItem.isNew");
    engine::Dictionary* item = HelperPosts::dictionary({{"name", tool}});
    item->setObject(notifications, "notifications");
    return item;
}

// Items

void NuzzlepodFroskViewController::dressupItemPressed(engine::Node* node) {
    stopCurrentAnimation();
    const std::string event =
        getCurrentLocation() == kKitchenMarket ? "Market_Item_Clicked" : "Dressup_Item_Clicked";
    // False covers fillers, failed purchases and bought stock items that are not put on, so
    // nothing below runs for them.
    if (!handleOverlays(node, event)) return;
    engine::Node* tool = getToolFromUnderlay(node);
    const std::string name = stringProperty(tool, "name");
    const std::string category = stringProperty(tool, gc::NameParts::CategoryId);
    const std::string notification =
        KZDressUpNodeT<engine::Node>::getDressUpCategoryInPlaceNotification(category);
    engine::Node* item = itemOf(node);
    // The position of the cell among its siblings, sent as text: the third child gives "2". It
    // stays 0 if the cell or its parent is missing.
    int index = 0;
    if (item && item->getParent()) {
        const std::vector<engine::Node*>& siblings = item->getParent()->getChildren();
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i] == item) index = static_cast<int>(i);
        }
    }
    engine::Dictionary* payload = HelperPosts::dictionary(
        {{"notificationId", notification}, {gc::NameParts::CategoryId, category}, {"index", text(index)}});
    // The key is sent only if the tool has the property, so a receiver can tell "not set" from
    // "false". Any value other than "YES" becomes "false".
    if (hasProperty(tool, "undressOnClick")) {
        payload->setString(stringProperty(tool, "undressOnClick") == "YES" ? "true" : "false",
                           "undressOnClick");
    }
    // Runs before the notification goes out, so setBlorit reads the hat's visibility as it was
    // before this press took effect.
    if (category == "Hats") setBlorit(name);
    if (category == "Plants") setPlantTarget(name);
    setDressupItemToolId(name);
    notify(notification, payload);
}

void NuzzlepodFroskViewController::marketItemPressed(engine::Node* node) {
    stopCurrentAnimation();
    // The result is dropped on purpose: a press here can select, buy and log, but nothing is put
    // on.
    handleOverlays(node, "Market_Item_Clicked");
}

// Climbs from the pressed node to its cell, then takes the first node in the cell that carries a
// category. Gives null if there is no cell or no such node.
engine::Node* NuzzlepodFroskViewController::getToolFromUnderlay(engine::Node* node) {
    KZNode* item = itemOf(node);
    if (!item) return nullptr;
    engine::Array* tools = KZLayer::getChildrenWithProperty(item, gc::NameParts::CategoryId);
    return tools && tools->count() > 0 ? static_cast<engine::Node*>(tools->objectAtIndex(0)) : nullptr;
}

// An item owned for good is selected; one for sale is bought in place. True when the
// pressed item is to be put on now.
bool NuzzlepodFroskViewController::handleOverlays(engine::Node* node, const std::string& eventName) {
    KZNode* item = itemOf(node);
    const std::string name = stringProperty(item, "name");
    // Empty cells end here, before any purchase or analytics.
    if (name.empty() || name.find("filler") != std::string::npos) {
        notify("filler.pressed");
        return false;
    }
    // Cells need not have every overlay. This lookup is paired with tell, which ignores a null
    // target, so the branches below can address overlays without checking each one.
    const auto overlay = [item](const std::string& id) {
        return KZLayer::getChildByProperty(item, "overlayId", id);
    };
    const auto tell = [this](engine::Node* target, const std::string& notification) {
        if (target) notifySpecificNode(target, notification, nullptr);
    };
    std::string label = eventName;
    bool usable = false;
    // Already owned, so buyTool must not be reached and no currency is spent.
    if (m_model.getToolCount(name) < 0) {
        tell(node, "dressupItem.available");
        tell(overlay("available"), "dressupItem.availablePressed");
        tell(node, "dressupItem.selected");
        label += " - Already Available";
        usable = true;
    } else if (m_model.buyTool(name, 0)) {
        // Read again because the purchase changes it. If it is now -1, the tool has become owned
        // for good and is worn at once. If it is 3, the label shows "3", the quantity overlay gets
        // "dressupItem.quantityPressed" and the method returns false.
        const int count = m_model.getToolCount(name);
        engine::Node* quantity = overlay("quantity");
        // The number is the overlay's child with tag 1; without such a label the purchase still
        // goes through.
        if (auto* number = quantity ? dynamic_cast<engine::Label*>(quantity->getChildByTag(1)) : nullptr) {
            number->setString(text(count));
        }
        tell(node, "dressupItem.purchased");
        tell(overlay("quantity0"), "dressupItem.count");
        if (count == -1) {
            tell(overlay("currency"), "dressupItem.available");
            tell(overlay("available"), "dressupItem.available");
            tell(overlay("available"), "dressupItem.availablePressed");
            tell(overlay("isNew"), "dressupItem.availablePressed");
            tell(node, "dressupItem.selected");
            usable = true;
        }
        // At a count of exactly 1 the quantity overlay is first told to show itself, then gets the
        // press reaction below. From 2 upwards it gets only the reaction.
        if (count == 1) tell(quantity, "dressupItem.count");
        if (count > 0) tell(quantity, "dressupItem.quantityPressed");
        // The tool's picture is looked up by "toolId" first and by "name" if that finds nothing.
        engine::Node* look = KZLayer::getChildByProperty(item, "toolId", name);
        tell(look ? look : KZLayer::getChildByProperty(item, "name", name), "dressupItem.purchased");
        updateCurrency();
        label += " - Buy";
        m_model.incrementAwardScore("Shopaholy");
    } else {
        launchGoToPlayDialog();
        label += " - NotEnoughCash";
    }
    // Reached from all three branches, each with its own suffix, such as "Market_Item_Clicked -
    // Buy".
    logItemClickedAnalytics(label, name, false);
    return usable;
}

// The kitchen market

void NuzzlepodFroskViewController::openKitchenMarket() {
    setLocationChangeSource("Map");
    // The flags mean: not a mini game, play the clapping reaction, and don't suppress the
    // marketing popup.
    moveToLocation(kKitchenMarket, false, true, false);
}

void NuzzlepodFroskViewController::initKitchenMarket() {
    // Has to come before the timeline below, because opening a category stops the current
    // animation.
    kitchenMarketCategoryPressed(KZLayer::getChildByProperty(_background, gc::NameParts::CategoryId, "veg"));
    if (hasAnimation("kitchenMarketAfterEnter")) runAnimation("kitchenMarketAfterEnter", nullptr, false);
}

void NuzzlepodFroskViewController::onLeaveMarket(const KZS::NotificationData&) {
    stopCurrentAnimation();
    setLocationChangeSource("Map");
    // Leaving always leads to the kitchen, whichever house room was visited last.
    moveToLocation("kitchen", false, true, false);
}

// Room decorations: a room's status is empty (unknown), "NEW" (it has items the player
// has not looked at) or "NO-NEW" (the player opened its decorations).

engine::Node* NuzzlepodFroskViewController::roomDecorationsNode() const {
    // Null while no footer is loaded, as the button lives there. Callers treat that as nothing to
    // check or clear.
    return _footer ? KZLayer::getChildByProperty(_footer, "toolId", "roomDecorations") : nullptr;
}

void NuzzlepodFroskViewController::roomDecorationsPressed(engine::Node*) {
    stopCurrentAnimation();
    loadTools(0);
    // Once stored, updateNewRoomDecoration returns early for this room until
    // clearNewRoomDecorationStatusForLocation resets the status.
    localData().put(kDecorationsKey + getCurrentLocation(), kNoNew);
    localData().save();
    notify("roomDecorations.noNew");
}

std::string NuzzlepodFroskViewController::getNewRoomDecorationStatusForLocation(const std::string& room) {
    return localData().get(kDecorationsKey + room);
}

void NuzzlepodFroskViewController::updateNewRoomDecoration(float) {
    const std::string room = getCurrentLocation();
    const std::string status = getNewRoomDecorationStatusForLocation(room);
    // The player has already looked, so no notification is sent at all.
    if (status == kNoNew) return;
    // Only an unknown status costs a scan. A stored "NEW" is trusted as it is, and a scan that
    // finds nothing is not stored, so the next call scans again.
    const bool fresh = status.empty() ? findNewRoomDecorationStatusForLocation(room) : true;
    notify(fresh ? "roomDecorations.new" : "roomDecorations.noNew");
}

bool NuzzlepodFroskViewController::findNewRoomDecorationStatusForLocation(const std::string& room) {
    auto* decorations = dynamic_cast<CCBDynamicProperties*>(roomDecorationsNode());
    if (!decorations) return false;
    // The button's own properties name the categories to scan for each room, for example
    // "categories.bedroom" with a comma-separated list.
    for (const std::string& category : decorations->getStringsProperty(kCategoriesPrefix + room, ',')) {
        // Uses the same builder as the visible inventory, so the badge and the marks on the cells
        // follow one rule.
        engine::Array* items = buildDressupItemsInternal(room, category);
        for (engine::Ref* object : items->objects()) {
            auto* entry = static_cast<engine::Dictionary*>(object);
            auto* notifications = dynamic_cast<engine::Dictionary*>(entry->objectForKey("notifications"));
            if (!notifications || !notifications->objectForKey("dressupItem.isNew")) continue;
            // The first new item settles the answer; storing it spares later calls the scan.
            localData().put(kDecorationsKey + room, kNew);
            localData().save();
            return true;
        }
    }
    return false;
}

void NuzzlepodFroskViewController::clearNewRoomDecorationStatusForLocation() {
    auto* decorations = dynamic_cast<CCBDynamicProperties*>(roomDecorationsNode());
    if (!decorations) return;
    const std::string prefix = kCategoriesPrefix;
    for (const std::string& property : decorations->getPropertiesByPrefix(prefix)) {
        // Cutting the prefix leaves the room: "categories.bedroom" resets
        // "RoomDecorations_bedroom" to unknown. Rooms without such a property keep their status.
        localData().put(kDecorationsKey + property.substr(prefix.size()), "");
    }
    localData().save();
}

// The hat and plant decorations follow the worn hat and the chosen plant.

void NuzzlepodFroskViewController::setBlorit(const std::string& toolId) {
    // Leaves the decoration as it is in visual state 1 and while the pet is missing or hidden.
    if (m_model.getVisualState() == 1 || !_blorit || !_character || !_character->isVisible()) return;
    // With an id, the decoration copies that hat's current visibility, and a hat that isn't found
    // changes nothing. Without an id, all hats are checked and a single visible one hides the
    // decoration.
    if (!toolId.empty()) {
        engine::Node* hat = KZLayer::getChildByProperty(_character, "toolId", toolId);
        if (hat) _blorit->setVisible(hat->isVisible());
        return;
    }
    bool hatOn = false;
    for (engine::Ref* object :
         KZLayer::getChildrenWithProperty(_character, "dressupCategory", "Hats")->objects()) {
        hatOn = hatOn || static_cast<engine::Node*>(object)->isVisible();
    }
    _blorit->setVisible(!hatOn);
}

void NuzzlepodFroskViewController::setPlantTarget(const std::string& toolId) {
    if (getCurrentLocation() != "kitchen" || !_plantTarget) return;
    std::string plant = toolId;
    // Without an id, the plant is worked out from the room itself: it counts as chosen if its node
    // in the background is visible.
    if (plant.empty()) {
        engine::Node* chosen =
            _background ? KZLayer::getChildByProperty(_background, "toolId", "kitchenPlant6") : nullptr;
        if (chosen && chosen->isVisible()) plant = "kitchenPlant6";
    }
    // Scale is used as the switch: "kitchenPlant6" gives 1, any other plant or none gives 0.
    _plantTarget->setScale(plant == "kitchenPlant6" ? 1.0f : 0.0f);
}

// The outfit the player chose in the tutorial is worn from the start. Garments are kept
// where the dress-up nodes keep them: the cloud-backed user data.
void NuzzlepodFroskViewController::resetDressupSprites() {
    const std::string chosen = localData().get("TutorialSelectedOutfit");
    // Maps the outfit to the one garment to be worn: "outfit13" gives "outfit13.2". Any value
    // other than the two tested gives "outfit1.1".
    const std::string item = chosen == "outfit13"   ? "outfit13.2"
                             : chosen == "outfit14" ? "outfit14.3"
                                                    : "outfit1.1";
    localData().put("TutorialSelectedOutfit", "alreadyUsed");
    localData().save();
    KZS::UserDataCloudAdapter::instance()->put(item, "1", true);
}
