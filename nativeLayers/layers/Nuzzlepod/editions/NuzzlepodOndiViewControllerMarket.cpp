/*
 * Builds and refreshes the in-game market, handles purchases from it, and reacts to profile and
 * store events. launchMarketDialog loads the dialog and, after half a second, the item list is
 * built: marketGroups sorts a room's tools, marketItem turns each into a dictionary of
 * notifications, and postMarketItems sends them out as Market.items. Purchases send small
 * update-only lists through the same route. m_marketId lives only from launch until the list is
 * built, while m_openMarketGlobal keeps the kind of market for later refreshes. The selected item
 * is also used for one build and then cleared.
 */
#include <algorithm>
#include <cstdio>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"
#include "nodes/HelperUtils.h"
#include "nodes/KZNode.h"

namespace gc = GlobalConstants;

namespace {

using Overlay = NuzzlepodToolOverlayHelper;

const char* const kMarketItems = "Market.items";

// Adds one notification under its name, with at most one value. The dictionary calls take the
// value before the key, the reverse of this function's own parameters. An empty key leaves the
// inner dictionary empty, for notifications that carry no data.
void addEntry(engine::Dictionary* notifications, const std::string& name, const std::string& key = "",
              const std::string& value = "") {
    engine::Dictionary* values = engine::Dictionary::create();
    if (!key.empty()) values->setString(value, key);
    notifications->setObject(values, name);
}

// A null item gives an empty array, not an array with a null in it.
engine::Array* arrayOf(engine::Dictionary* item) {
    engine::Array* items = engine::Array::create();
    if (item) items->addObject(item);
    return items;
}

}  // namespace

// Shows only the largest whole unit and drops the rest: 5400 gives "1h ", 90 gives "1m " and 59
// gives "59s". Hours and minutes end in a space, seconds do not. Negative values are printed as
// seconds.
std::string NuzzlepodOndiViewController::growthTimeText(int seconds) {
    if (seconds < 0) return std::to_string(seconds) + "s";
    if (seconds >= 3600) return std::to_string(seconds / 3600) + "h ";
    if (seconds < 60) return std::to_string(seconds) + "s";
    return std::to_string(seconds / 60) + "m ";
}

// Opening

void NuzzlepodOndiViewController::launchMarketDialog(engine::Node*, const std::string& source,
                                                     const std::string& marketId) {
    // Ignores further presses until furtherDelayedBuildMarketItems resets the flag, so a double
    // tap cannot replace m_marketId while the first list is still waiting to be built.
    if (m_marketLaunching) return;
    m_marketLaunching = true;
    // Must be set before populateMarketDialog, which picks the dialog file by it and posts
    // "Market." plus the id.
    m_marketId = marketId;
    populateMarketDialog();
    engine::Dictionary* opened = engine::Dictionary::create();
    opened->setString("Market_Dialog_Opened", "eventName");
    opened->setString(source, "Tool_ID");
    opened->setString(getCurrentLocation(), "Location_Name");
    notify(gc::Notifications::LogAnalyticsEvent, opened);
    if (m_model.isDeltaDnaActive()) {
        engine::Dictionary* shop = engine::Dictionary::create();
        shop->setString("shopEntered", "eventName");
        shop->setString(marketId + "Market", "shopID");
        shop->setString(marketId + "Market", "shopName");
        shop->setString("Market", "shopType");
        shop->setString(source, "sceneEnteredSource");
        shop->setString(marketId, "sceneName");
        notify(gc::Notifications::LogComplexAnalyticsEvent, shop);
        engine::Dictionary* dialog = engine::Dictionary::create();
        dialog->setString("dialogOpened", "eventName");
        dialog->setString(marketId + "Market", "dialogName");
        notify(gc::Notifications::LogComplexAnalyticsEvent, dialog);
    }
    engine::Dictionary* context = engine::Dictionary::create();
    context->setString("Market Dialog", "context");
    notify(gc::Notifications::SetAppPopupContext, context);
}

void NuzzlepodOndiViewController::openKitchenMarket() {
    launchMarketDialog(nullptr, "marketButton", getCurrentLocation());
}

void NuzzlepodOndiViewController::populateMarketDialog() {
    const bool garden = m_marketId == "garden";
    const std::string file =
        garden ? "ccb/CCBs/UI/dialogs/market/gardenMarket.ccbi" : "ccb/CCBs/UI/dialogs/market/market.ccbi";
    // A dialog that is already loaded is reused, but the notifications, price labels and the
    // delayed build below still run for it.
    if (!isDialogLoaded(file)) loadDialogLayer(file, garden ? "GardenMarket" : "Market");
    notify("Market." + m_marketId);
    notify("Market.inAppPremium");
    if (_dialogs) m_inAppHelper.addPriceLabelsToInAppDialog(_dialogs);
    updateDialogRewardedAdsButton("market", isRewardedAdReady(), true);
    // The items follow half a second after the dialog. m_marketId has to survive until then, since
    // the scheduled method reads it.
    scheduleOnce(&NuzzlepodOndiViewController::furtherDelayedBuildMarketItems, 0.5f);
}

// Schedules the same item build as populateMarketDialog, without touching the dialog itself.
void NuzzlepodOndiViewController::delayedBuildMarketItems() {
    scheduleOnce(&NuzzlepodOndiViewController::furtherDelayedBuildMarketItems, 0.5f);
}

// A market is global if the view holds a node whose showGlobalMarket property equals m_marketId.
// The answer therefore depends on the id still being set.
bool NuzzlepodOndiViewController::marketIsGlobal() {
    auto* node = dynamic_cast<CCBDynamicProperties*>(
        KZLayer::getChildByProperty(getView(), "showGlobalMarket", m_marketId));
    return node != nullptr;
}

void NuzzlepodOndiViewController::furtherDelayedBuildMarketItems(float) {
    loadSidePanel();
    // Kept in a member because buyMarketItemPressed needs the answer after m_marketId has been
    // cleared.
    m_openMarketGlobal = marketIsGlobal();
    if (m_openMarketGlobal) {
        std::vector<std::string> rooms = {"bathroom", "sink"};
        buildGlobalMarketItems(m_marketId, rooms);
    } else {
        buildMarketItems(m_marketId, "");
    }
    // Cleared only after the build has used it. Resetting the launch flag next lets the market be
    // opened again.
    m_marketId.clear();
    m_marketLaunching = false;
    setMarketReady(true);
}

// Rebuilds the whole list for the room the player is in, not for a stored market id, which is
// empty once the market has been built.
void NuzzlepodOndiViewController::updateMarketPeriodically(float) {
    buildMarketItems(getCurrentLocation(), "");
}

// Items

engine::Dictionary* NuzzlepodOndiViewController::marketItem(const std::string& toolId, unsigned int mask) {
    engine::Dictionary* item = engine::Dictionary::create();
    engine::Dictionary* notifications = engine::Dictionary::create();
    item->setString(toolId, "name");
    // A placeholder that the list builders overwrite; notifyMarketItem sends it as it is.
    item->setString("0", "index");
    item->setObject(notifications, "notifications");
    const int count = m_model.getToolCount(toolId);
    bool ownedForGood = false;
    // The first matching case wins: a quantity bit shows the count, a price bit shows count0, and
    // only without either does a count of -1 mark the tool as available. That last case also
    // suppresses the price below.
    if (mask & Overlay::MASK_QUANTITY) {
        addEntry(notifications, "marketItem.count", "count", HelperUtils::intToStr(count, "0"));
    } else if (mask & (Overlay::MASK_COIN_PRICE | Overlay::MASK_GEM_PRICE)) {
        addEntry(notifications, "marketItem.count0");
    } else if (count == -1) {
        addEntry(notifications, "marketItem.available");
        ownedForGood = true;
    }
    const int price = m_model.getToolPrice(toolId, 0);
    if (!ownedForGood && price > 0) {
        // A tool that can be had by watching a video shows the video offer in place of its price,
        // but only while an ad is ready. Otherwise it gets the price and a second notification
        // named after the currency, such as marketItem.Coins.
        if (m_model.isToolRVObtainable(toolId) && isRewardedAdReady()) {
            addEntry(notifications, "marketItem.rv");
        } else {
            addEntry(notifications, "marketItem.price", "price", HelperUtils::intToStr(price, "0"));
            addEntry(notifications, "marketItem." + m_model.getToolPriceCurrency(toolId));
        }
    }
    // The check for an empty id matters because buildMarketItems can ask for an item with an empty
    // tool id, which would otherwise match when no reward is pending. The selection test below
    // guards against the same case.
    if (!getRewardedVideoToolId().empty() && toolId == getRewardedVideoToolId())
        addEntry(notifications, "marketItem.rvReward");
    if (!m_selectedMarketItem.empty() && toolId == m_selectedMarketItem)
        addEntry(notifications, "marketItem.selected");
    if (getCurrentLocation() == "garden") {
        // The currency is shown by a trailing sign: 120 in Gems ends in #, anything else in $.
        const std::string sign = m_model.getToolPlotOutComeCurrency(toolId) == "Gems" ? "#" : "$";
        addEntry(notifications, "marketItem.profit", "profit",
                 HelperUtils::intToStr(m_model.getToolPlotOutComePrice(toolId), "0") + sign);
        addEntry(notifications, "marketItem.time", "time", growthTimeText(m_model.getToolPlotTime(toolId)));
    }
    return item;
}

// Needs the tool's node under _tools, since the overlay mask is worked out from it. Returns null
// if there is no such node, so callers have to check.
engine::Dictionary* NuzzlepodOndiViewController::buildMarketItem(const std::string& toolId) {
    engine::Node* tool = _tools ? KZLayer::getChildByProperty(_tools, "toolId", toolId) : nullptr;
    if (!tool) return nullptr;
    return marketItem(toolId, getOverlayMask(tool, toolId, OVERLAY_TYPE_TOOL));
}

// Works from the tool id alone and does not return null, which suits tools of rooms other than the
// current one.
engine::Dictionary* NuzzlepodOndiViewController::buildGlobalMarketItem(const std::string& toolId) {
    return marketItem(toolId, m_toolOverlayHelper.getOverlayMask(toolId, OVERLAY_TYPE_TOOL));
}

// The room's tools by group, groups in key order: the selected category first, then the
// tools without a category, then the categories by name. The level part of the key has as
// many digits as the largest level, so a level of 100 or more sorts after 99.
std::vector<std::pair<std::string, std::vector<std::string>>> NuzzlepodOndiViewController::marketGroups(
    const std::string& location, const std::string& onlyToolId, std::string& selectedCategory) {
    // Also handed back to the caller, which uses an empty result to tell that the selected tool
    // has no category.
    selectedCategory =
        m_selectedMarketItem.empty() ? std::string() : m_model.getToolCategory(m_selectedMarketItem);
    struct Entry {
        int level;
        std::string category;
        std::vector<std::string> tools;
    };
    std::vector<Entry> entries;
    for (const std::string& tool : m_model.getToolsForLocation(location)) {
        if (!onlyToolId.empty() && tool != onlyToolId) continue;
        const std::string category = m_model.getToolCategory(tool);
        // Level 0 stays in place for the selected category, which moves it to the front. A tool
        // without a category uses its own required level; other categories use the level of the
        // category, so their tools stay together.
        int level = 0;
        if (category.empty())
            level = getRequiredLevel(tool, OVERLAY_TYPE_TOOL, true);
        else if (category != selectedCategory)
            level = getRequiredLevel(category, OVERLAY_TYPE_CATEGORY, true);
        // Tools with the same level and category share one entry and keep the order in which the
        // model lists them. Tools without a category are therefore grouped by level.
        auto group = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
            return entry.level == level && entry.category == category;
        });
        if (group == entries.end())
            entries.push_back({level, category, {tool}});
        else
            group->tools.push_back(tool);
    }
    // Keys are compared as text, so the numbers need equal width. With levels 7 and 120 the width
    // is 3, giving 007 and 120; unpadded, 120 would sort before 7.
    int width = 2;
    for (const Entry& entry : entries)
        width = std::max<int>(width, static_cast<int>(std::to_string(entry.level).size()));
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const Entry& entry : entries) {
        char level[32];
        std::snprintf(level, sizeof level, "%0*d", width, entry.level);
        // Level 5 gives "05-" without a category and "05-hats" with one, so within a level the
        // tools without a category come first.
        groups.push_back({std::string(level) + "-" + entry.category, entry.tools});
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return groups;
}

// updateOnly tells receivers whether this is a partial refresh or a full list, passed as the text
// 1 or 0. The ccbi entry is added only on request.
void NuzzlepodOndiViewController::postMarketItems(engine::Array* items, bool updateOnly, bool withCcbi) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(items, "items");
    payload->setString(updateOnly ? "1" : "0", "updateOnly");
    if (withCcbi) setInventoryCcbi(payload);
    notify(kMarketItems, payload);
}

// An empty onlyToolId builds the full list; otherwise the result holds that one tool and is sent
// as an update.
void NuzzlepodOndiViewController::buildMarketItems(const std::string& location,
                                                   const std::string& onlyToolId) {
    std::string selectedCategory;
    const auto groups = marketGroups(location, onlyToolId, selectedCategory);
    updateCurrencyInMarket();
    engine::Array* items = engine::Array::create();
    // True when the selected tool has no category to bring to the front. The tool is then marked
    // on its own with index -1.
    const bool selectedAlone = selectedCategory.empty();
    int index = 0;
    for (const auto& group : groups) {
        for (const std::string& tool : group.second) {
            engine::Dictionary* item = buildMarketItem(tool);
            // Tools without a node in the current tool set are left out.
            if (!item) continue;
            const bool alone = selectedAlone && tool == m_selectedMarketItem;
            item->setString(alone ? "-1" : std::to_string(index), "index");
            items->addObject(item);
        }
        // Raised once per group, not per tool, so tools of a group share an index: two hats
        // followed by a lone cup get 0, 0 and 1.
        ++index;
    }
    // Reached when the room offers no matching tool, for instance when onlyToolId belongs to
    // another room. The item is then built without a tool node, so the list still holds one entry.
    if (groups.empty()) {
        engine::Dictionary* item = buildGlobalMarketItem(onlyToolId);
        item->setString(selectedAlone && onlyToolId == m_selectedMarketItem ? "-1" : "0", "index");
        items->addObject(item);
    }
    // Must come after the loops, because marketItem reads the selection to add
    // marketItem.selected. Clearing it makes the highlight last for one build.
    m_selectedMarketItem.clear();
    postMarketItems(items, !onlyToolId.empty(), true);
}

void NuzzlepodOndiViewController::buildGlobalMarketItems(std::string firstLocation,
                                                         std::vector<std::string>& locations) {
    // Puts the market's own room first by swapping: with sink as firstLocation, bathroom and sink
    // become sink and bathroom. The caller's vector is changed, and a room that is not in it
    // leaves the order as it was.
    for (std::string& location : locations)
        if (location == firstLocation) std::swap(location, locations.front());
    engine::Array* items = engine::Array::create();
    for (const std::string& location : locations) {
        std::string selectedCategory;
        for (const auto& group : marketGroups(location, "", selectedCategory)) {
            for (const std::string& tool : group.second) {
                // Tools with a count of -1 are already available for good and are not offered
                // here.
                if (m_model.getToolCount(tool) == -1) continue;
                engine::Dictionary* item = buildGlobalMarketItem(tool);
                // The count before adding gives a running number across all rooms, so each tool
                // has its own index, unlike in buildMarketItems.
                item->setString(std::to_string(items->count()), "index");
                items->addObject(item);
            }
        }
    }
    m_selectedMarketItem.clear();
    postMarketItems(items, false, true);
}

// Sends a freshly built item with one extra notification on top of its normal state. Does nothing
// if the tool has no node.
void NuzzlepodOndiViewController::notifyMarketItem(const std::string& toolId,
                                                   const std::string& notificationName) {
    engine::Dictionary* item = buildMarketItem(toolId);
    if (!item) return;
    addEntry(static_cast<engine::Dictionary*>(item->objectForKey("notifications")), notificationName);
    postMarketItems(arrayOf(item), true, false);
}

void NuzzlepodOndiViewController::buildMarketItemsUpdateOnly() {
    const std::string tool = getRewardedVideoToolId();
    if (tool.empty()) return;
    buildMarketItems(getCurrentLocation(), tool);
    // Cleared after the build, since marketItem compares against this id to add
    // marketItem.rvReward.
    clearRewardedVideoToolId();
}

// Sends the Coins balance only.
void NuzzlepodOndiViewController::updateCurrencyInMarket() {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(std::to_string(m_model.getCurrencyAmount("Coins")), "currency");
    notify(gc::Notifications::MarketData, payload);
}

void NuzzlepodOndiViewController::updateCurrencyInDialogs() { updateCurrencyInMarket(); }

void NuzzlepodOndiViewController::setInventoryCcbi(engine::Dictionary* dictionary) {
    if (dictionary) dictionary->setString(kMarketItemsCcbi, "ccbi");
}

// Buying

void NuzzlepodOndiViewController::postPurchaseMissionUpdate(const std::string& toolId) {
    // Reports the purchase for missions, with the tool's increase units as the number of times it
    // counts.
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(gc::Notifications::Purchase, "type");
    payload->setString(toolId, "toolId");
    payload->setString(getCurrentLocation(), "scene");
    payload->setString(m_model.getToolCategory(toolId), gc::NameParts::Category);
    payload->setString(std::to_string(m_model.getToolIncreaseUnits(toolId)), "times");
    notify(gc::Notifications::MissionUpdate, payload);
}

// The steps both buy buttons share; false when the purchase itself is still to be tried.
bool NuzzlepodOndiViewController::buyCommonSteps(const std::string& toolId, std::string& label,
                                                 bool& viaVideo) {
    viaVideo = false;
    // A negative count means the tool is already available: the item is told so and the press is
    // logged, but nothing is bought.
    if (m_model.getToolCount(toolId) < 0) {
        notifyMarketItem(toolId, "marketItem.availablePressed");
        label += " - Already Available";
        logItemClickedAnalytics(label, toolId, false);
        return true;
    }
    // With an ad ready the video replaces the purchase, even if the player could pay.
    if (m_model.isToolRVObtainable(toolId) && isRewardedAdReady()) {
        playToolRewardedAd(toolId);
        viaVideo = true;
        return true;
    }
    return false;
}

void NuzzlepodOndiViewController::buyMarketItemPressed(engine::Node* node) {
    // The tool id comes from the enclosing cell, not the pressed button. A missing cell gives an
    // empty id and ends the press.
    auto* cell = dynamic_cast<CCBDynamicProperties*>(KZLayer::getParentOfType<KZNode>(node));
    const std::string toolId = cell ? cell->getStringProperty("name") : std::string();
    if (toolId.empty()) return;
    std::string label = "Market_Item_Clicked";
    bool viaVideo = false;
    if (!buyCommonSteps(toolId, label, viaVideo)) {
        if (m_model.buyTool(toolId, 0)) {
            notifyMissionUpdate(toolId);
            notifyMarketItem(toolId, "marketItem.quantityPressed");
            // Refreshed as a room market after a buy, though marketId is cleared once its list is built.
            if (!m_openMarketGlobal) {
                buildMarketItems(getCurrentLocation(), toolId);
            } else {
                // The bought tool may belong to another room and have no node here, so it is built
                // from its id and sent alone as an update.
                engine::Dictionary* item = buildGlobalMarketItem(toolId);
                item->setString("0", "index");
                postMarketItems(arrayOf(item), true, true);
            }
            updateCurrency();
            // A touchable tool needs only its own overlay refreshed; a press on anything else
            // refreshes all of them.
            if (dynamic_cast<KZTouchableToolInterface*>(node))
                updateOverlay(toolId);
            else
                updateOverlays();
            auto* cellNode = dynamic_cast<engine::Node*>(cell);
            for (engine::Node* child : cellNode->getChildren()) {
                auto* properties = dynamic_cast<CCBDynamicProperties*>(child);
                // Only direct children that have the property, which is the notification name with
                // "on" in front, are notified, so the effect stays within the bought cell.
                if (properties && properties->hasProperty("onmarketItem.instant.baught"))
                    notifySpecificNode(child, "marketItem.instant.baught", nullptr);
            }
            notify("marketItem.baught");
            label += " - Buy";
        } else {
            // When buyTool refuses, the store opens for the currency this tool is priced in, and
            // the log label ends in Store instead of Buy.
            launchInAppDialog(node, m_model.getToolPriceCurrency(toolId));
            label += " - Store";
        }
        logItemClickedAnalytics(label, toolId, false);
    }
    notifySpecificNode(node, toolId + ".bought", static_cast<engine::Dictionary*>(nullptr));
}

void NuzzlepodOndiViewController::buyPreviewMarketItemPressed(engine::Node* node, const std::string& toolId) {
    if (toolId.empty()) return;
    std::string label = "Market_Item_Clicked";
    bool viaVideo = false;
    // Ends here for an available tool or a started video, so the preview item is not put on and no
    // further log entry is written.
    if (buyCommonSteps(toolId, label, viaVideo)) return;
    if (m_model.buyTool(toolId, 0)) {
        postPurchaseMissionUpdate(toolId);
        notifyMarketItem(toolId, "marketItem.quantityPressed");
        // Puts on the previewed item once it has been paid for.
        setDressupItem(getDressupPreviewNode());
        updateCurrency();
        updateOverlays(node, toolId, OVERLAY_TYPE_TOOL);
        // The category id is looked up through inheritance from the pressed node. If found, a
        // notification made of the key, the id and ".bought" tells listeners of that category.
        if (engine::Node* category = KZLayer::getNodeForInheritedProperty(node, gc::NameParts::CategoryId)) {
            auto* properties = dynamic_cast<CCBDynamicProperties*>(category);
            if (properties)
                notify(gc::NameParts::CategoryId + properties->getStringProperty(gc::NameParts::CategoryId) +
                       ".bought");
        }
        notify("marketItem.baught");
        onDressUpItemBecomeVisible(KZS::NotificationData());
        label += " - Buy";
    } else {
        // The market is closed before the store opens; buyMarketItemPressed leaves it open.
        runAnimation(gc::Timelines::MarketDialogClose, nullptr, false);
        launchInAppDialog(node, m_model.getToolPriceCurrency(toolId));
        label += " - Store";
    }
    logItemClickedAnalytics(label, toolId, false);
}

// Profile and store hooks

void NuzzlepodOndiViewController::profilePressed(engine::Node* node) {
    // The base class handles the press first; the rest adds this edition's profile data and
    // visuals.
    NuzzlepodViewController::profilePressed(node);
    m_profileOpen = true;
    // Both nodes are optional, so each is checked before it is hidden.
    if (_dirtyDiaper) _dirtyDiaper->setVisible(false);
    if (_dirtyDiaperParticles) _dirtyDiaperParticles->setVisible(false);
    engine::Dictionary* data = engine::Dictionary::create();
    data->setString(m_model.getCharacterName(), "name");
    data->setString("Level " + std::to_string(m_model.getCurrentLevel()), "level");
    data->setString(m_model.getAgeString(), "age");
    notify(gc::Notifications::ProfileData, data);
    notify(gc::NameParts::ProfilePrefix + getCurrentLocation());
    notify(gc::Notifications::CharacterStateEvent + std::to_string(getCurrentVisualState()));
    // An open drop-down is closed by simulating a press on it. The check is needed because a press
    // while it is closed could open it.
    if (isDropDownOpen()) dropDownPressed(nullptr);
}

void NuzzlepodOndiViewController::onCloseProfileDialogPressed(const KZS::NotificationData& data) {
    NuzzlepodViewController::onCloseProfileDialogPressed(data);
    m_profileOpen = false;
}

void NuzzlepodOndiViewController::onCloseInAppDialog(engine::Node*) { CloseDialogPressed(nullptr); }

bool NuzzlepodOndiViewController::isCurrencyAvailable() { return isPlaygroundTutorialCompleted(); }

void NuzzlepodOndiViewController::InAppButtonPressed(engine::Node* node) {
    stopCurrentHelpAnimation();
    m_inAppHelper.InAppButtonPressed(node, getCurrentLocation());
}

void NuzzlepodOndiViewController::InAppStoreLayerUnloaded(engine::Node*) { CloseDialogPressed(nullptr); }

void NuzzlepodOndiViewController::onInAppPurchaseCompleted(const KZS::NotificationData&) {
    // A hidden currency display is brought back after a purchase and announced, so that the new
    // balance can be seen.
    if (_currencyParent && !_currencyParent->isVisible()) {
        _currencyParent->setVisible(true);
        notify("currencyParentVisible");
    }
    updateOverlays();
    updateLocationOverlays();
    showCloudConnectDialog(CloudHelper::kHookPurchase);
}

// A failed purchase leads to the same cloud connect dialog as a completed one, but without
// refreshing the overlays.
void NuzzlepodOndiViewController::onInAppPurchaseFailed(const KZS::NotificationData&) {
    showCloudConnectDialog(CloudHelper::kHookPurchase);
}

void NuzzlepodOndiViewController::onInAppRestoreCompleted() {
    // Offering to use cloud data comes first; the connect dialog is the fallback when that one was
    // not shown.
    if (!showCloudUseDialog(false, CloudHelper::kHookPurchase))
        showCloudConnectDialog(CloudHelper::kHookPurchase);
}
