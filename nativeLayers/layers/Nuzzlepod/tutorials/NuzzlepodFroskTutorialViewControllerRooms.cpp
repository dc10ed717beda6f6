/*
 * Moves the pet between rooms and runs what happens in them: the map, the need bars, the tool
 * buttons and the dress-up shelf. A move starts in moveToLocation, which announces the old room's
 * exit and loads the new layers. It ends when the old room's leave timeline reaches
 * animationDidComplete, or at once if that room has no background layer.
 * m_locationChangeInProgress bars a second move in between. Dress-up items are built as
 * dictionaries of notifications, and a chosen item's reaction waits until the item becomes
 * visible.
 */
#include <list>

#include "app/GlobalConstants.h"
#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/AnimationManager.h"
#include "engine/nodes/Label.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZDressUpNodeT.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperUtilsText.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodFroskTutorialViewController.h"
#include "nodes/HelperUtils.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"

namespace gc = GlobalConstants;

using Tutorial = NuzzlepodFroskTutorialViewController;

namespace {

const char* const kScenes = "ccb/CCBs/Scenes/";
const char* const kUi = "ccb/CCBs/UI/UI_";
const char* const kKitchenMarket = "kitchenMarket";
const char* const kPlayground = "playground";
const char* const kDressup = "dressup";
const char* const kBabyWants = "BabyWants";
const char* const kSelectedOutfit = "TutorialSelectedOutfit";
constexpr float kMapBlockTime = 1.0f;

std::string number(int value) { return HelperUtils::intToStr(value, "0"); }

// The sub-layer of that "name" under the parent (or anywhere in it).
KZSubLayer* subLayerNamed(engine::Node* parent, const std::string& name) {
    return parent ? dynamic_cast<KZSubLayer*>(KZLayer::getChildByProperty(parent, "name", name)) : nullptr;
}

void addNotification(engine::Dictionary* notifications, const std::string& name,
                     engine::Dictionary* payload) {
    // A notification without data still needs an entry under its name, so an empty dictionary
    // stands in for a null payload.
    notifications->setObject(payload ? payload : engine::Dictionary::create(), name);
}

}  // namespace

// Rooms

bool Tutorial::moveToLocation(const std::string& room, bool miniGame) {
    _camera = nullptr;
    // Refused while another move is running or when the pet is already there. The false result
    // matters to moveToLocationOnPress, which then releases the need bar.
    if (m_locationChangeInProgress || room == m_currentLocation) return false;
    m_locationChangeInProgress = true;
    const std::string previous = m_currentLocation;
    // Set before any layer is loaded, because loadTools takes the room from m_currentLocation.
    // From here on the old room is known only through previous.
    m_currentLocation = room;
    notify(previous + ".exit");
    // Which set of tool buttons leaves depends on the flag as the old room left it, so this must
    // come before enterRoomLayers, which resets it. Leaving the kitchen with the flag true posts
    // "kitchen.exit" and then "kitchen.tools1exit".
    notify(previous + (m_toolButtonsShiftedBack ? ".tools1exit" : ".tools2exit"));
    if (miniGame) {
        stopBackgroundMusic();
        m_gamesManager.createMiniGame(_miniGame, room, 1);
        if (_miniGame) _miniGame->setVisible(true);
        notify(gc::Notifications::MiniGameEnter);
    } else {
        enterRoomLayers(room);
    }
    if (room == "bathroom" || room == "bedroom") notify(gc::Notifications::UndressCharacter);
    if (_gotoMarketBag && room == "kitchen") _gotoMarketBag->setVisible(false);
    notify(room + ".enter");
    notify(gc::Notifications::LocationChangeStarted);
    HelperPosts::post(gc::Notifications::LocationChanged, nullptr);
    // A room with no layer on the stage has no leave timeline to wait for: without this the
    // move would never end and no room change would start again.
    if (!subLayerNamed(_background, previous)) endLocationChange();
    return true;
}

// The new room's layers, footer and tool buttons.
void Tutorial::enterRoomLayers(const std::string& room) {
    tryLoadLayer(_background, kScenes + room + "Background.ccbi", -1, false, false);
    tryLoadLayer(_foreground, kScenes + room + "Foreground.ccbi", -1, false, false);
    tryLoadLayer(_help, kScenes + room + "Help.ccbi", -1, false, false);
    // Remembers the last room inside the house, which is where mainHousePressed returns to.
    // Dress-up, market and playground are left out, so visiting them does not change that target.
    if (room != kDressup && room != kKitchenMarket && room != kPlayground) m_enterHouseRoom = room;
    if ((room == kDressup || room == kKitchenMarket) && _footer) tryUnloadLayer(_footer, "footer");
    if (room == kDressup || room == kPlayground) loadTools();
    // In other rooms the flag is simply set to true and no button timeline runs.
    if (room != kPlayground) {
        m_toolButtonsShiftedBack = true;
        return;
    }
    // The playground normally plays its enter timeline with the first set of buttons. Only when a
    // mini game is running and the buttons were shifted does it skip that, go to the shifted set
    // and leave the flag false.
    if (!m_gamesManager.isMiniGameRunning() || m_toolButtonsShiftedBack) {
        runAnimation(gc::Timelines::PlaygroundButtonsEnter, nullptr, true);
        m_toolButtonsShiftedBack = true;
        return;
    }
    // The tools' own timeline: the room's background is a layer of the same name.
    if (KZSubLayer* tools = subLayerNamed(_tools, kPlayground)) {
        if (engine::AnimationManager* manager = engine::AnimationManager::ofDocumentRoot(tools)) {
            manager->runAnimationsForSequenceNamed(gc::Timelines::ToolButtonsShift);
        }
    }
    m_toolButtonsShiftedBack = false;
}

void Tutorial::animationDidComplete(const std::string& name) {
    qxLog(kLogTrace, "QX", "%s %s", "animationDidComplete", name.c_str());
    if (name == gc::Timelines::DialogClose) {
        closeDialogNode();
        m_dialogOpen = false;
        return;
    }
    const std::string notification = notificationForAnimation(name);
    if (notification == gc::Notifications::BabyWantsExit && _babyWants)
        tryUnloadLayer(_babyWants, kBabyWants);
    // Both endings are required, so a timeline that merely maps to an exit does not end the move.
    // Cutting the 5 characters of ".exit" gives the layer name: "kitchen.exit" becomes "kitchen".
    if (HelperUtils::endsWith(notification, ".exit") && HelperUtils::endsWith(name, "Leave")) {
        finishLocationChange(notification.substr(0, notification.size() - 5));
        return;
    }
    if (name == "bubbleTouched" || name == "bubbleFadesOut") {
        if (_babyWants) tryUnloadLayer(_babyWants, kBabyWants);
        // The bubble leads the pet on from kitchen to dress-up and from dress-up to bedroom. The
        // else matters because moveToLocation changes m_currentLocation at once, so a separate
        // second test would already see the new room.
        if (m_currentLocation == "kitchen")
            moveToLocation(kDressup, false);
        else if (m_currentLocation == kDressup)
            moveToLocation("bedroom", false);
    } else if (name == "skipDialogOpen1") {
        m_skipDialogOpen = true;
    } else if (name == "skipDialogClose") {
        m_skipDialogOpen = false;
    } else if (name == "livingroomEnter") {
        runAnimation(gc::Timelines::HideDarker, nullptr, false);
        runAnimation(gc::Timelines::HideBlocker, nullptr, false);
    } else if (name == "homeDialogOpen") {
        // The touch blocker raised in homePressed stays for one more kMapBlockTime after the map
        // has opened.
        scheduleOnce(&Tutorial::removeBlockAfterMapOpedDelayed, kMapBlockTime);
        m_mapOpening = false;
        if (m_currentTutorialStage) m_currentTutorialStage->onEnterMap();
    }
}

// The old room's leave timeline has ended: its layers go and the move is over.
void Tutorial::finishLocationChange(const std::string& layer) {
    // The background decides: if no layer of that name can be unloaded from it, the move is not
    // ended here. The other parents are optional and cannot hold the move up.
    if (!_background || !tryUnloadLayer(_background, layer)) return;
    for (engine::Node* parent : {_foreground, _tools, _help}) {
        if (parent) tryUnloadLayer(parent, layer);
    }
    endLocationChange();
}

void Tutorial::endLocationChange() {
    notify(gc::Notifications::LocationChangeEnded);
    // Cleared before the stage is told, so that a stage may start the next move from
    // onEnterLocation. With the flag still set, moveToLocation would refuse it.
    m_locationChangeInProgress = false;
    if (m_currentTutorialStage) m_currentTutorialStage->onEnterLocation(m_currentLocation);
}

// The map and the need bars

void Tutorial::homePressed(engine::Node*) {
    // m_mapOpening lasts until "homeDialogOpen" completes, m_dialogOpen until the DialogClose
    // timeline does. The back button reads m_dialogOpen to know that there is a map to close.
    m_mapOpening = true;
    if (_touchBlocker) _touchBlocker->setScale(1.0f);
    m_dialogOpen = true;
    notify(gc::Notifications::HomeDialog);
    if (KZSubLayer* map = subLayerNamed(getView(), "home")) {
        if (auto* mirrors = dynamic_cast<KZNode*>(KZLayer::getChildByProperty(map, "toolId", "mirrors"))) {
            mirrors->setVisible(false);
        }
    }
    notify(gc::NameParts::HomePrefix + m_currentLocation);
    notify("MapWithoutAd");
    if (m_currentTutorialStage) m_currentTutorialStage->onPressHome();
}

void Tutorial::removeBlockAfterMapOpedDelayed(float) {
    if (_touchBlocker) _touchBlocker->setScale(0.0f);
}

// The stage hears the press before the room starts to change, so a stage that ends here
// has moved on first.
void Tutorial::mainHousePressed(engine::Node*) {
    if (!m_currentTutorialStage) return;
    m_currentTutorialStage->onPressMainHouse();
    // With no house room remembered, the stage still hears the press but no move starts.
    if (!m_enterHouseRoom.empty()) moveToLocation(m_enterHouseRoom, false);
}

void Tutorial::moveToLocationPressed(engine::Node* node) {
    setDialogNode(node ? KZLayer::getParentOfType<KZSubLayer>(node) : nullptr);
    moveToLocationOnPress(node, false);
}

void Tutorial::needBarPressed(engine::Node* node) {
    if (m_currentTutorialStage) m_currentTutorialStage->onPressNeed(stringProperty(node, "location"));
    moveToLocationOnPress(node, true);
}

void Tutorial::moveToLocationOnPress(engine::Node* node, bool fromNeedBar) {
    // A need bar that leads nowhere, for instance to the room the pet is already in, must be
    // untouched again or it would stay pressed. Buttons from the map do not need this.
    if (moveToLocation(stringProperty(node, "location"), false) || !fromNeedBar) return;
    if (auto* tool = dynamic_cast<KZTouchableToolInterface*>(node)) tool->untouch();
}

// Tools

void Tutorial::loadTools() {
    // Looks for tools already loaded under the current room's name, so coming back does not stack
    // a second layer on the first. For "dressup" the file is "ccb/CCBs/UI/UI_dressupTools.ccbi".
    if (!_tools || KZLayer::getChildByProperty(_tools, "name", m_currentLocation)) return;
    tryLoadLayer(_tools, kUi + m_currentLocation + "Tools.ccbi", -1, false, false);
}

// Dress-up

void Tutorial::categoryPressed(engine::Node*) {
    runAnimation(gc::Timelines::LeftPanelEnter, nullptr, false);
    if (!_categories) return;
    for (engine::Node* child : _categories->getChildren()) {
        auto* group = dynamic_cast<KZNode*>(child);
        // Empty groups are passed over and keep their visibility. Among the filled ones only
        // "Shirts" is shown, whichever category button was pressed.
        if (!group || group->getChildren().empty()) continue;
        group->setVisible(group->getStringProperty(gc::NameParts::CategoryId) == "Shirts");
        for (engine::Node* item : group->getChildren()) turnOffOverlays(item);
    }
}

void Tutorial::dressupCategoryPressed(engine::Node* node) {
    buildDressupItems(m_currentLocation, stringProperty(node, gc::NameParts::CategoryId));
}

void Tutorial::buildDressupItems(const std::string& room, const std::string& category) {
    // The model lists the market's tools under "kitchen", while the layout and the notification
    // keep the market's own name. For "kitchenMarket" the items come from "kitchen" but go out as
    // "kitchenMarket.items" with "UI_kitchenMarketInventory.ccbi".
    const std::string modelRoom = room == kKitchenMarket ? "kitchen" : room;
    engine::Array* items = engine::Array::create();
    for (const std::string& toolId : m_gameCharacter.getToolsForLocation(modelRoom)) {
        if (m_gameCharacter.getToolCategory(toolId) == category) items->addObject(buildDressupItem(toolId));
    }
    engine::Dictionary* message =
        HelperPosts::dictionary({{"ccbi", kUi + room + "Inventory.ccbi"}, {"clear", "1"}});
    message->setObject(items, "items");
    notify(room + ".items", message);
}

// Describes one item by the notifications it should receive. At level 1 with required level 3 it
// gets only "dressupItem.level" with 3. With the level reached and a count of -1 it gets only
// "dressupItem.available". With count 0, the quantity mask and price 50 it gets the count "0" and
// the price "50".
engine::Dictionary* Tutorial::buildDressupItem(const std::string& toolId) {
    const unsigned int mask = m_toolOverlayHelper.getOverlayMask(toolId, OVERLAY_TYPE_TOOL);
    const int price = m_tutorialCharacter.getToolPrice(toolId, 0);
    const int count = m_tutorialCharacter.getToolCount(toolId);
    const int required = m_gameCharacter.getToolRequiredLevel(toolId);
    const int level = m_tutorialCharacter.level;
    engine::Dictionary* notifications = engine::Dictionary::create();
    if (level < required) {
        addNotification(notifications, "dressupItem.level",
                        HelperPosts::dictionary({{"level", number(required)}}));
    } else if (count != -1) {
        // The quantity mask wins when both bits are set, so an item never gets both
        // "dressupItem.count" and "dressupItem.count0".
        if (mask & NuzzlepodToolOverlayHelper::MASK_QUANTITY) {
            addNotification(notifications, "dressupItem.count",
                            HelperPosts::dictionary({{"count", number(count)}}));
        } else if (mask & NuzzlepodToolOverlayHelper::MASK_COIN_PRICE) {
            addNotification(notifications, "dressupItem.count0", nullptr);
        }
        if (price >= 1) {
            addNotification(notifications, "dressupItem.price",
                            HelperPosts::dictionary({{"price", number(price)}}));
        }
    } else {
        addNotification(notifications, "dressupItem.available", nullptr);
    }
    // Only an exact match counts as new: an item for level 2 is marked at level 2 and no longer at
    // level 3.
    if (level == required && count != -1) addNotification(notifications, "dressupItem.isNew", nullptr);
    engine::Dictionary* item = HelperPosts::dictionary({{"name", toolId}});
    item->setObject(notifications, "notifications");
    return item;
}

// Returns true only when the item may be put on, and dressupItemPressed stops otherwise. Below
// level 1 it shows the lock and returns false; a count of 0 or more also returns false, without
// any notification. Only a negative count, such as the -1 that buildDressupItem treats as
// available, selects the item.
bool Tutorial::handleOverlays(engine::Node* node, const std::string&) {
    KZNode* item = node ? KZLayer::getParentOfType<KZNode>(node) : nullptr;
    const std::string toolId = item ? item->getStringProperty("name") : std::string();
    if (toolId.empty()) return false;
    if (m_tutorialCharacter.level < 1) {
        notifySpecificNode(node, "dressupItem.levelLocked");
        notifySpecificNode(KZLayer::getChildByProperty(item, "overlayId", "level"),
                           "dressupItem.levelLockedPressed");
        return false;
    }
    if (m_tutorialCharacter.getToolCount(toolId) >= 0) return false;
    notifySpecificNode(node, "dressupItem.available");
    notifySpecificNode(KZLayer::getChildByProperty(item, "overlayId", "available"),
                       "dressupItem.availablePressed");
    notifySpecificNode(node, "dressupItem.selected");
    return true;
}

void Tutorial::dressupItemPressed(engine::Node* node) {
    if (!handleOverlays(node, "Dressup_Item_Clicked")) return;
    engine::Node* tool = getToolFromUnderlay(node);
    const std::string item = stringProperty(tool, "name");
    const std::string category = stringProperty(tool, gc::NameParts::CategoryId);
    // Only noted here. The reaction is played by onDressUpItemBecomeVisible, once the item can be
    // seen.
    m_pendingReactionTool = item;
    const std::string notification =
        KZDressUpNodeT<engine::Node>::getDressUpCategoryInPlaceNotification(category);
    engine::Dictionary* payload =
        HelperPosts::dictionary({{"notificationId", notification}, {gc::NameParts::CategoryId, category}});
    // The key is added only if the tool has the property, so a receiver can tell "not given" from
    // false. Any value other than "YES" is sent as false.
    if (CCBDynamicProperties* properties = propertiesOf(tool);
        properties && properties->hasProperty("undressOnClick")) {
        payload->setObject(engine::Bool::create(properties->getStringProperty("undressOnClick") == "YES"),
                           "undressOnClick");
    }
    // The position of the item's node among its siblings, so it depends on the order in which the
    // shelf was filled.
    payload->setString(number(indexInParent(KZLayer::getParentOfType<KZNode>(node))), "index");
    HelperPosts::post(notification, payload);
    storeTutorialOutfit(item);
    if (m_currentTutorialStage) m_currentTutorialStage->onToolUse(item, 1);
}

// The outfit chosen in the tutorial, for the pet scene to put on; once it has been used
// there, a new choice does not replace it.
void Tutorial::storeTutorialOutfit(const std::string& item) {
    if (item != "outfit1" && item != "outfit13" && item != "outfit14") return;
    KZS::UserDataService* userData = KZS::UserDataService::instance();
    if (std::string(userData->get(kSelectedOutfit)) == "alreadyUsed") return;
    userData->put(kSelectedOutfit, item);
    userData->save();
}

// Returns 0 for a null node or one without a parent as well as for the first child, so 0 alone
// does not prove a position.
int Tutorial::indexInParent(engine::Node* node) {
    if (!node || !node->getParent()) return 0;
    const std::vector<engine::Node*>& siblings = node->getParent()->getChildren();
    for (std::size_t index = 0; index < siblings.size(); ++index) {
        if (siblings[index] == node) return static_cast<int>(index);
    }
    return 0;
}

// The pressed node is only the underlay. The tool is found by going up to the enclosing KZNode and
// taking the first node in it that carries a category id.
engine::Node* Tutorial::getToolFromUnderlay(engine::Node* node) {
    KZNode* item = node ? KZLayer::getParentOfType<KZNode>(node) : nullptr;
    if (!item) return nullptr;
    engine::Array* found = KZLayer::getChildrenWithProperty(item, gc::NameParts::CategoryId);
    return found && found->count() > 0 ? static_cast<engine::Node*>(found->objectAtIndex(0)) : nullptr;
}

void Tutorial::onDressUpItemBecomeVisible() {
    if (!m_pendingReactionTool.empty()) {
        runToolReaction(m_pendingReactionTool);
        notify(gc::Notifications::DressupItemBecomeVisible);
    }
    // Emptied after use, so one press gives at most one reaction even if the item becomes visible
    // again.
    m_pendingReactionTool.clear();
}

void Tutorial::runToolReaction(const std::string& toolId) {
    const std::string reaction = m_tutorialCharacter.getToolReaction(toolId);
    // The pet's layout may lack the timeline named by the model, so it is checked before it is
    // run.
    if (!reaction.empty() && hasAnimation(reaction)) runAnimation(reaction, nullptr, false);
}

// Overlays

engine::Node* Tutorial::getOverlay(engine::Node* node, const std::string& overlayId) {
    // Climbs from the node to the nearest one with "toolButtonId" and searches only that button,
    // so overlays of neighbouring buttons are not found. The climb stops at a KZLayer, and the
    // result is null if no button was met or it has no such overlay.
    for (; node && !dynamic_cast<KZLayer*>(node); node = node->getParent()) {
        CCBDynamicProperties* properties = propertiesOf(node);
        if (properties && properties->hasProperty("toolButtonId")) {
            return KZLayer::getChildByProperty(node, "overlayId", overlayId);
        }
    }
    return nullptr;
}

void Tutorial::turnOffOverlays(engine::Node* node) {
    for (const char* overlayId : {"quantity", "lock"}) {
        if (engine::Node* overlay = getOverlay(node, overlayId)) overlay->setVisible(false);
    }
}

// The result says whether the button has at least one of these overlays, not whether one is now
// visible.
bool Tutorial::updateOverlays(engine::Node* node, const std::string& toolId, bool) {
    const int count = m_tutorialCharacter.getToolCount(toolId);
    bool found = false;
    if (engine::Node* lock = getOverlay(node, "lock")) {
        lock->setVisible(false);
        found = true;
    }
    if (engine::Node* currency = getOverlay(node, "currency")) {
        // Count 0 shows the currency overlay, a positive count shows the quantity instead, and a
        // negative one hides both. With 3 in stock, currency is hidden and quantity reads "3".
        currency->setVisible(count == 0);
        found = true;
    }
    const auto labelled = [&](const char* overlayId, bool shown, const std::string& text) {
        engine::Node* overlay = getOverlay(node, overlayId);
        // The text sits in the overlay's child with tag 1. An overlay without such a label is left
        // untouched and does not count as found.
        auto* label = overlay ? dynamic_cast<engine::Label*>(overlay->getChildByTag(1)) : nullptr;
        if (!label) return;
        overlay->setVisible(shown);
        if (shown) label->setString(text);
        found = true;
    };
    labelled("quantity", count > 0, number(count));
    labelled("level", m_tutorialCharacter.level < 1, "1");
    return found;
}

engine::Node* Tutorial::getToolActiveTarget(const std::string& toolId) {
    engine::Node* tool = _tools ? KZLayer::getChildByProperty(_tools, "toolId", toolId) : nullptr;
    CCBDynamicProperties* properties = propertiesOf(tool);
    if (!properties) return nullptr;
    // The order of the ids is the order of preference: for "a,b" a target "b" is considered only
    // when no target "a" is seen. A tool without properties, or with all its targets out of sight,
    // gives null.
    for (const std::string& targetId : properties->getStringsProperty("toolTargetIds", ',')) {
        engine::Array* targets = KZLayer::getChildrenWithProperty(getView(), "targetId", targetId);
        if (!targets) continue;
        for (engine::Ref* object : targets->objects()) {
            auto* target = static_cast<engine::Node*>(object);
            if (isNodeSeen(target)) return target;
        }
    }
    return nullptr;
}
