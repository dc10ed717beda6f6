/*
 * Decides what a touch on a tool leads to and follows the tool until it is put back or used up.
 * notifyToolTouched answers whether the touch may go on; for a tool that has run out it starts a
 * video, a preview or a purchase instead. The handlers for pressed, consumed and visited tools
 * then update needs, daily tasks, overlays and the side panel. While a tool is held, its slot on
 * the shelf is raised and retained in m_toolPlaceholders, and each raise needs a matching decrease
 * or a clear. The rest loads the room's tools, reloads the shelf and finds a tool's open targets.
 */
#include <algorithm>
#include <climits>
#include <set>
#include <sstream>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/ui/ScrollView.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZGlow.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "nativeLayers/kzView/KZLazyBasicToolSprite.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"

namespace gc = GlobalConstants;

namespace {

// Seconds between a refused touch and the touch-ended notification sent on its behalf.
constexpr float kRefusedTouchEndDelay = 0.3f;
// Hygiene at or above this percentage is refilled after a tool is consumed in the bathroom.
constexpr int kBathroomRefillPercent = 96;

bool boolProperty(engine::Node* node, const std::string& name) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties && properties->hasProperty(name) && properties->getBoolProperty(name);
}

std::string payloadText(const KZS::NotificationData& data, const std::string& key) {
    return data.dictionary ? std::string(data.dictionary->valueForKey(key)) : std::string();
}

// Prefers the object itself under "toolObj" and falls back to the pointer written as text under
// "node". Without a dictionary or text the result is null, which callers pass on to casts that
// accept it.
engine::Node* payloadNode(const KZS::NotificationData& data) {
    if (!data.dictionary) return nullptr;
    if (auto* node = dynamic_cast<engine::Node*>(data.dictionary->objectForKey("toolObj"))) return node;
    const std::string text = data.dictionary->valueForKey("node");
    return text.empty() ? nullptr : KZGlow::atollnode(text);
}

// The payload these handlers cannot do without; the framework assertion otherwise.
bool requirePayload(const KZS::NotificationData& data, int line) {
    if (data.dictionary) return true;
    KZS::qx_assert("nativeLayers/layers/Nuzzlepod/NuzzlepodOndiViewController", line, "payload.dictionary");
    return false;
}

// Room objects whose tap leaves the running help animation on.
bool keepsHelpAnimation(const std::string& id) {
    static const std::set<std::string> ids = {"CurtainsOpen", "CurtainsClosed", "bedroomToolid", "BearyBear"};
    return ids.count(id) > 0;
}

// Room objects whose tap closes an open side panel.
bool closesSidePanel(const std::string& id) {
    static const std::set<std::string> ids = {
        "kitchenBackground", "Mobile",           "MobileOff", "jarsTouch", "curtsTouch",    "bowlTouch",
        "Bathround",         "dressupBackgroud", "beg",       "sock1",     "bedroomToolid", "BearyBear"};
    return ids.count(id) > 0;
}

}  // namespace

// True lets the touch go on to the tool; false means it was refused or already handled here.
// Scrolling lists are judged only by what lies over them, tools by their overlays and the number
// left.
bool NuzzlepodOndiViewController::notifyToolTouched(engine::Node* node, const std::string& toolId,
                                                    bool isCategory) {
    if (dynamic_cast<engine::ScrollView*>(node)) {
        // A dialog over the list takes the touch.
        engine::Array* layers = engine::Array::create();
        if (_dialogs && _dialogs->getParent())
            KZLayer::getChildrenOfType<KZSubLayer>(layers, _dialogs->getParent());
        KZSubLayer* own = KZLayer::getParentOfType<KZSubLayer>(node);
        // Layers count as lying over the list once its own layer has been passed. A list outside
        // every sublayer has no such point, so all the layers found count from the start.
        bool after = own == nullptr;
        for (std::size_t i = 0; i < layers->count(); ++i) {
            auto* layer = static_cast<KZSubLayer*>(layers->objectAtIndex(i));
            // Sublayers with no layout file name are empty holders here and do not block the list.
            if (after && !layer->getCcbiFilename().empty()) return false;
            if (layer == own) after = true;
        }
        return !_touchBlocker || !reinterpret_cast<engine::Node*>(_touchBlocker)->isVisible();
    }
    if (boolProperty(node, "skip") || isVisualStateChanging()) return false;
    const auto shows = [this, node](const char* overlayId) {
        engine::Node* overlay = getOverlay(node, overlayId);
        return overlay && overlay->isVisible();
    };
    // Asked in this order, the model hears only of tools that show an overlay: a button that is
    // no tool (a tutorial's) is never looked up.
    const auto skippable = [this, &toolId] { return m_model.getRemainingSkipTool(toolId) != 0; };
    const auto noneLeft = [this, &toolId] { return m_model.getToolCount(toolId) == 0; };
    std::string kind;
    if (skippable() && shows("rv") && m_model.isToolRVObtainable(toolId) && isRewardedAdReady() &&
        noneLeft()) {
        kind = "RV";
    } else if (shows("currency") && noneLeft() && skippable()) {
        kind = gc::ConfigKeys::Currency;
    }
    // Both kinds need a count of 0, so a tool with 2 left keeps an empty kind and is used
    // normally.
    if (kind.empty()) return true;
    if (kind == "RV") {
        // The video plays first; the dialog stays for its outcome.
        playToolRewardedAd(toolId);
        // The id may name a category or a tool, and each has its own lookup for the room. A
        // kitchen tool leads to the dialog file kitchenRV.ccbi.
        const std::string room =
            isCategory ? m_model.getCategoryLocation(toolId) : m_model.getToolLocation(toolId);
        loadDialogLayer("ccb/CCBs/UI/dialogs/RV/" + room + "RV.ccbi", "RV");
    } else if (KZLayer::getNodeForInheritedProperty(node, gc::NameParts::CategoryId) &&
               m_model.getDressupPreviewRoom(getCurrentLocation())) {
        // A garment with a price is tried on in a room that previews garments.
        dressupItemPreviewPressed(node);
    } else {
        stopCurrentHelpAnimation();
        // The panel stays open when the locked tool belongs to the category on show, and closes
        // for a tool from elsewhere.
        if (isCategoryOpen() && m_model.getToolCategory(toolId) != m_currentCategory)
            notify(gc::Notifications::CloseSidePanel);
        offerLockedTool(node, toolId);
    }
    // Listeners can tell the two refusals apart by the suffix, such as "Soap.RV" for a tool
    // offered by video.
    notify(toolId + "." + kind);
    // Returning false stops the touch here, so its end is announced separately after a short
    // delay.
    scheduleOnce(&NuzzlepodOndiViewController::delayedNotifyTouchEndedForTooYoung, kRefusedTouchEndDelay);
    return false;
}

// A locked tool: its video when one is ready, else bought at once or shown in the market.
void NuzzlepodOndiViewController::offerLockedTool(engine::Node* node, const std::string& toolId) {
    // Stored before any of the three offers starts, so the chosen tool is known whichever one
    // follows.
    m_selectedMarketItem = toolId;
    if (m_model.isToolRVObtainable(toolId) && isRewardedAdReady())
        playToolRewardedAd(toolId);
    else if (boolProperty(node, "instantBuyTool"))
        buyMarketItemPressed(node);
    else
        launchMarketDialog(node, toolId, m_model.getToolLocation(toolId));
    // A lazily loaded tool is dropped whichever offer was made, since the touch does not carry on
    // with it.
    if (auto* lazy = dynamic_cast<Nuzzlepod::KZLazyBasicToolSprite*>(node)) lazy->drop();
}

void NuzzlepodOndiViewController::delayedNotifyTouchEndedForTooYoung(float) {
    notify(gc::Notifications::TouchPointEndedNotification);
}

// Matches the currency case of notifyToolTouched without its skip check, and starts no offer. A
// node that is not a tool counts as unlocked.
bool NuzzlepodOndiViewController::isToolLocked(engine::Node* node) {
    auto* tool = dynamic_cast<KZTouchableToolInterface*>(node);
    if (!tool) return false;
    engine::Node* overlay = getOverlay(node, "currency");
    return overlay && overlay->isVisible() && m_model.getToolCount(tool->getToolId()) == 0;
}

void NuzzlepodOndiViewController::toolPressed(const KZS::NotificationData& data) {
    engine::Node* node = payloadNode(data);
    auto* tool = dynamic_cast<KZTouchableToolInterface*>(node);
    // The tool's own id takes precedence over the payload's, which serves when the node is missing
    // or is no tool.
    const std::string id = tool ? tool->getToolId() : payloadText(data, "toolId");
    if (!keepsHelpAnimation(id)) stopCurrentHelpAnimation();
    // A category button leaves closing to categoryPressed, which has to know whether the same
    // category was pressed. Other objects close the panel only if they are listed above.
    if (boolProperty(node, "isCategory")) {
        categoryPressed(id);
    } else if (isCategoryOpen() && closesSidePanel(id)) {
        notify(gc::Notifications::CloseSidePanel);
    }
    if (isAnimatedToolAfterTouch(node)) sendAnimatedToolAnalytics(id);
    if (isDropDownOpen()) dropDownPressed(nullptr);
    pressTesterTool(id, data);
}

// Tester tools simulate a forced offer or the purchase of an offer.
void NuzzlepodOndiViewController::pressTesterTool(const std::string& id, const KZS::NotificationData& data) {
    if (id == "forceSpecialOffer")
        m_specialOfferHelper.forceSpecialOffer(data);
    else if (id == "morvikTest")
        m_specialOfferHelper.onPurchaseCompleted("specialofferpack4");
    else if (id == "morvikTest2")
        m_specialOfferHelper.onPurchaseCompleted("specialofferxmaspack2");
}

void NuzzlepodOndiViewController::handleToolTouch(const KZS::NotificationData& data) {
    // Other phases of the touch are ignored, so the slot is raised just at the start.
    if (payloadText(data, "notificationId") != gc::Notifications::ToolTouchBegan) return;
    const std::string id = payloadText(data, "toolId");
    // A tool without a category does not come from the panel, so touching one closes it. Tools
    // that have a category leave it open.
    if (isCategoryOpen() && m_model.getToolCategory(id).empty()) notify(gc::Notifications::CloseSidePanel);
    increaseToolPlaceHolderZOrder(payloadNode(data), id);
}

void NuzzlepodOndiViewController::onToolBackInPlace(const KZS::NotificationData& data) {
    const std::string id = payloadText(data, "toolId");
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString(id + ".backInPlace", "notificationId");
    // The id is sent both as the notification's name and inside the payload, so a handler that
    // sees just the payload can still tell which tool returned.
    notify(id + ".backInPlace", payload);
    updateOverlays();
    // Undoes the raise made in handleToolTouch. If the tool has no entry, nothing happens.
    decreaseToolPlaceHolderZOrder(id);
}

void NuzzlepodOndiViewController::onToolConsumed(const KZS::NotificationData& data) {
    if (!requirePayload(data, 2391)) return;
    const std::string id = payloadText(data, "toolId");
    const auto usable = std::find(m_usableRoomTools.begin(), m_usableRoomTools.end(), id);
    if (usable != m_usableRoomTools.end()) {
        // Removes every copy of the id, so a duplicate cannot keep the list from becoming empty.
        m_usableRoomTools.erase(std::remove(m_usableRoomTools.begin(), m_usableRoomTools.end(), id),
                                m_usableRoomTools.end());
        // Reached only when this tool was in the list. With "Comb" and "Brush" left, consuming
        // "Comb" does nothing here and consuming "Brush" launches the wants.
        if (m_usableRoomTools.empty()) m_babyWantsHelper.launchBabyWants(true, true, "");
    }
    // Drying or rinsing counts only after the sponge has no active target left; both branches
    // below depend on it.
    const bool spongeDone = !getToolActiveTarget("Sponge");
    if (id == "Towel" && spongeDone) {
        m_model.refillNeed("Hygiene", ConsumeNeedImmediateXpDeferred, true);
        m_model.incrementAwardScore("TidyBaby");
        armRateUs();
    }
    if (id == "WaterTap" && spongeDone && boolProperty(getRoomTool(id), "refillNeedOnComplete")) {
        updateDailyTask(id);
        scheduleOnce(&NuzzlepodOndiViewController::launchBabyWantsOnToolsUsedDelayed, 2.0f);
    }
    static const char* const clinicTools[] = {"Tweezers", "Bandage", "Polidin", "Lice"};
    // Health is refilled when a clinic tool was just consumed and none of the four has an active
    // target any more. The order of treatment does not matter: whichever tool finishes last
    // triggers it.
    if (std::find(std::begin(clinicTools), std::end(clinicTools), id) != std::end(clinicTools) &&
        std::none_of(std::begin(clinicTools), std::end(clinicTools),
                     [this](const char* tool) { return getToolActiveTarget(tool) != nullptr; })) {
        m_model.refillNeed("Health", ConsumeNeedImmediateXpDeferred, true);
        armRateUs();
    }
    if (isToolHelpLimiter(id)) {
        stopCurrentHelpAnimation();
        m_toolHelpFinished = true;
    }
    // Makes up for a small remainder: at 95 percent nothing happens, at 96 the need is refilled.
    // It runs after the towel's refill, so it sees the value that one left.
    if (getCurrentLocation() == "bathroom" &&
        m_model.getNeedValueInPercents("Hygiene") >= kBathroomRefillPercent) {
        m_model.refillNeed("Hygiene", ConsumeNeedImmediateXpDeferred, false);
    }
    // A tool can be used up without coming back to its place, so the slot is lowered here too. If
    // it was lowered already, the entry is gone and the call does nothing.
    decreaseToolPlaceHolderZOrder(id);
    if (m_model.isUpdateToolOverlayOnConsume(id)) updateOverlay(id);
    if (m_model.shouldDisplayWantsOnConsume(id)) launchBabyWantsOnNeedFull(data);
}

void NuzzlepodOndiViewController::onToolVisited(const KZS::NotificationData& data) {
    if (!requirePayload(data, 2457)) return;
    const std::string id = payloadText(data, "toolId");
    const std::string room = m_model.getToolLocation(id);
    if (room == "kitchen" && id != "Wipe") {
        // The level is compared before and after because the increase may have no effect, for
        // instance at an upper limit. The spot is notified only when the level really rose.
        const int before = m_model.getSpotLevel("MouthDirt");
        m_model.increaseSpotLevel("MouthDirt");
        if (m_model.getSpotLevel("MouthDirt") > before) notifySpot("MouthDirt");
        updateDailyTask(id);
    } else if (room == "dressup") {
        updateDailyTask(id);
    }
}

void NuzzlepodOndiViewController::onToolRejected() { launchBabyWantsOnNeedFull(KZS::NotificationData()); }

void NuzzlepodOndiViewController::coinThrower(engine::Node* node) { generateCoinsForTouchedNode(node); }

// With no node, CloseDialogPressed reloads the shelf and returns before its dialog part.
void NuzzlepodOndiViewController::refreshToolSlider() { CloseDialogPressed(nullptr); }

// The cast is unchecked, so _toolSlider must hold nothing but a KZSubLayer.
KZSubLayer* NuzzlepodOndiViewController::getToolSlider() const {
    return static_cast<KZSubLayer*>(_toolSlider.get());
}

// Does two jobs: it rebuilds the shelf in the kitchen or garden, then closes the dialog that
// contains the pressed node. The shelf comes first and does not depend on the node.
void NuzzlepodOndiViewController::CloseDialogPressed(engine::Node* node) {
    const std::string room = getCurrentLocation();
    // A shelf off the stage went with an earlier room's tools: it is not this room's to reload.
    const bool shelfHere = (room == "kitchen" || room == "garden") && _toolSlider.isOnStage();
    const std::string path = shelfHere ? stringProperty(_toolSlider.get(), "toolSliderPath") : std::string();
    if (!path.empty()) {
        // The held slots belong to the old shelf. Entries left behind would keep its nodes alive
        // and stop the same tools from being raised on the new one.
        clearToolPlaceholders();
        // Parent and position are read before the removal, because the new shelf takes the same
        // place and the old one can no longer be asked.
        engine::Node* parent = _toolSlider->getParent();
        const engine::Vec2 position = _toolSlider->getPosition();
        _toolSlider->removeFromParentAndCleanup(true);
        // Emptied before loading, so a layout that yields no KZSubLayer leaves no reference to the
        // removed shelf.
        _toolSlider = Nuzzlepod::NodeRef();
        if (auto* slider = dynamic_cast<KZSubLayer*>(newLayer(path, false, false))) {
            slider->setPosition(position);
            parent->addChild(slider);
            _toolSlider = slider;
        }
    }
    if (!node) return;
    KZSubLayer* dialog = KZLayer::getParentOfType<KZSubLayer>(node);
    setClosingDialog(dialog);
    if (dialog && dialog->isScreen()) {
        engine::Dictionary* payload = engine::Dictionary::create();
        // The context is the word "null" as text, not a missing value.
        payload->setString("null", "context");
        notify(gc::Notifications::SetAppPopupContext, payload);
    }
}

void NuzzlepodOndiViewController::nextToolsPressed(engine::Node*) {
    // The flag below flips as soon as an animation starts, so a press in mid-slide would start the
    // opposite one too early.
    if (isAnimationRunning(gc::Timelines::ToolButtonsShift) ||
        isAnimationRunning(gc::Timelines::ToolButtonsShiftBack))
        return;
    runAnimation(m_toolButtonsInPlace ? gc::Timelines::ToolButtonsShift : gc::Timelines::ToolButtonsShiftBack,
                 nullptr, false);
    m_toolButtonsInPlace = !m_toolButtonsInPlace;
}

// The layout's category buttons name their category by their tool id.
void NuzzlepodOndiViewController::categoryButtonPressed(engine::Node* node) {
    auto* tool = dynamic_cast<KZTouchableToolInterface*>(node);
    const std::string category = tool ? tool->getToolId() : stringProperty(node, gc::NameParts::CategoryId);
    if (!category.empty()) categoryPressed(category);
}

void NuzzlepodOndiViewController::loadTools(float) {
    // Relies on the order of the tutorial states: from RESTART through TOOLS, both included, the
    // playground loads no tools.
    if (getCurrentLocation() == "playground" && m_playgroundTutorialState >= PLAYGROUND_TUTORIAL_RESTART &&
        m_playgroundTutorialState <= PLAYGROUND_TUTORIAL_TOOLS)
        return;
    NuzzlepodViewController::loadTools(0);
    // Comes after the base class has loaded the tools, as it updates two of them.
    updateWipeAndBottle();
}

bool NuzzlepodOndiViewController::isRoomToolsLayer(engine::Node* layer) {
    return _tools && layer && layer->getParent() == _tools &&
           stringProperty(layer, "name") == getCurrentLocation();
}

void NuzzlepodOndiViewController::toolsLoaded() {
    updateSpecialNodes();
    const std::string room = getCurrentLocation();
    // Fresh tools arrive in their normal position. If a mini game is running and the buttons had
    // been shifted away, the shift is replayed on the new layer and the flag stays false.
    if (room == "playground" && _tools && getGamesManager().isMiniGameRunning() && !m_toolButtonsInPlace) {
        runAnimation(gc::Timelines::ToolButtonsShift, KZLayer::getChildByProperty(_tools, "name", room),
                     false);
        return;
    }
    if (room == "playground" && hasAnimation(gc::Timelines::PlaygroundButtonsEnter))
        runAnimation(gc::Timelines::PlaygroundButtonsEnter, nullptr, false);
    // In all other cases the new buttons are in place, so the next press of nextToolsPressed
    // shifts them out.
    m_toolButtonsInPlace = true;
}

bool NuzzlepodOndiViewController::isAnimatedToolAfterTouch(engine::Node* node) const {
    return hasDynamicProperty(node, "animatedNode");
}

void NuzzlepodOndiViewController::sendAnimatedToolAnalytics(const std::string& toolId) {
    if (!m_model.isDeltaDnaActive()) return;
    engine::Dictionary* event = engine::Dictionary::create();
    const std::pair<const char*, std::string> fields[] = {
        {"eventName", "itemActioned"},
        {"itemName", toolId},
        {"itemID", toolId},
        {"itemType", "Animated"},
        {"roomName", getCurrentLocation()},
        {"itemClass", "ART"},
        {"inventoryBalance", "1"},
        {"itemAction", "Animated"},
    };
    // setString takes the value first and the key second, the reverse of the order in the table.
    for (const auto& field : fields) event->setString(field.second, field.first);
    notify(gc::Notifications::LogComplexAnalyticsEvent, event);
}

engine::Node* NuzzlepodOndiViewController::findDynamicToolSliderPlaceholder(engine::Node* node) {
    // The search starts at the parent, so the node itself is never returned, and the nearest match
    // wins.
    for (engine::Node* parent = node ? node->getParent() : nullptr; parent; parent = parent->getParent()) {
        if (hasDynamicProperty(parent, "toolDynamicOrder")) return parent;
    }
    return nullptr;
}

// The held tool's slot is drawn above its neighbours; the slot is retained while held.
void NuzzlepodOndiViewController::increaseToolPlaceHolderZOrder(engine::Node* node,
                                                                const std::string& toolId) {
    engine::Node* placeholder = findDynamicToolSliderPlaceholder(node);
    // One raise per tool id: a second touch before the release would add another step and another
    // retain, while decreaseToolPlaceHolderZOrder undoes just one.
    if (!placeholder || m_toolPlaceholders.count(toolId)) return;
    placeholder->setLocalZOrder(placeholder->getLocalZOrder() + 1);
    // Keeps the stored pointer valid even if the shelf is removed while the tool is held; every
    // entry in the map owns one retain.
    placeholder->retain();
    m_toolPlaceholders[toolId] = placeholder;
}

void NuzzlepodOndiViewController::decreaseToolPlaceHolderZOrder(const std::string& toolId) {
    const auto found = m_toolPlaceholders.find(toolId);
    if (found == m_toolPlaceholders.end()) return;
    engine::Node* node = found->second;
    // A slot already taken off its parent needs no new order. INT_MIN is left alone because
    // subtracting 1 from it would overflow. Otherwise a slot raised from 3 to 4 goes back to 3.
    if (node->getParent() && node->getLocalZOrder() != INT_MIN)
        node->setLocalZOrder(node->getLocalZOrder() - 1);
    node->release();
    m_toolPlaceholders.erase(found);
}

// Gives up the retains without restoring the drawing order, so it suits slots whose shelf is about
// to go.
void NuzzlepodOndiViewController::clearToolPlaceholders() {
    for (auto& held : m_toolPlaceholders) held.second->release();
    m_toolPlaceholders.clear();
}

engine::Node* NuzzlepodOndiViewController::getRoomTool(const std::string& toolId) const {
    return _tools ? KZLayer::getChildByProperty(_tools, "toolId", toolId) : nullptr;
}

// Returns the first target in the tool's list that still needs work, or null when none does.
// onToolConsumed uses the null result to tell that the work is finished.
engine::Node* NuzzlepodOndiViewController::getToolActiveTarget(const std::string& toolId) const {
    engine::Node* tool = getRoomTool(toolId);
    const std::string targets = stringProperty(tool, "toolTargetIds");
    if (targets.empty()) return nullptr;
    std::istringstream list(targets);
    std::string targetId;
    // The ids are split at commas without trimming, so a space after a comma becomes part of the
    // next id and must not be there.
    while (std::getline(list, targetId, ',')) {
        // getView() is called on a non-const object, hence the cast; the search itself only reads.
        engine::Node* node = KZLayer::getChildByProperty(
            const_cast<NuzzlepodOndiViewController*>(this)->getView(), "targetId", targetId);
        if (!node) continue;
        // For a spot known to the model, the model alone decides, even if the node can be seen.
        // With targets "spotA,spotB", an inactive spotA is passed over and an active spotB is
        // returned. Other targets count while their node is seen.
        if (m_model.spotExists(targetId)) {
            if (m_model.isSpotActive(targetId)) return node;
        } else if (isNodeSeen(node)) {
            return node;
        }
    }
    return nullptr;
}

bool NuzzlepodOndiViewController::allClinicInjuriesHealed() const {
    // Asks the model about whole groups of spots, so unlike the check in onToolConsumed it needs
    // no tools or target nodes to be loaded.
    for (const char* group : {"Spikes", "Cuts", "Bruises", "Lice"}) {
        if (m_model.isSpotGroupActive(group)) return false;
    }
    return true;
}
