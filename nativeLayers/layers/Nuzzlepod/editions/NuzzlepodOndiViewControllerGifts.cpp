/*
 * Takes a gift box from the press to the fly-out of its contents and back to the pet's room.
 * Pressing stores the box in m_plimboGiftHelper and postpones the level-up dialog, and entering
 * the celebrate room loads a detached inventory whose pictures serve as reward sprites. Opened
 * items either fly out at once in instant-reward mode or wait in the helper's queue until
 * onShowPlimboGiftReward takes them. Leaving the room releases the inventory and lets level-ups
 * through again. Level-up dialogs, the awards list and garden products are handled here too.
 */
#include <algorithm>
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "code/pebblimoor/giftboxes/PlimboGift.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZGlow.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodOndiViewController.h"
#include "nodes/KZNode.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

namespace {

const char* const kCelebrate = "celebrate";
// Marks a queued reward whose inner pair names an inventory item. Other queued rewards carry the
// currency name or "xp" in this position.
const char* const kConsumableReward = "plimboConsumableItem";

std::string text(const KZS::NotificationData& data, const std::string& key) {
    return data.dictionary ? data.dictionary->valueForKey(key) : std::string();
}

int quantity(const KZS::NotificationData& data, const std::string& key) {
    // A missing key, a missing dictionary or text that does not start with a number all give 0.
    return std::atoi(text(data, key).c_str());
}

engine::Node* childNamed(engine::Node* root, const std::string& name) {
    return root ? KZLayer::getChildByProperty(root, "name", name) : nullptr;
}

// The picture drawn into a texture of its own, as a sprite the fly-out can keep.
KZSprite* renderedLook(engine::Node* picture, bool flipped) {
    KZSprite* look = KZSprite::create();
    const engine::Size size = picture->getContentSize();
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // If no render target can be made, the sprite is still returned, only without a picture, so
    // callers need no null check.
    if (target) {
        // Cleared to full transparency, so only the picture itself ends up in the texture.
        target->beginWithClear(0, 0, 0, 0);
        picture->visit();
        target->end();
        look->setTexture(target->getSprite()->getTexture());
        look->setTextureRect(engine::Rect(0, 0, size.width, size.height));
    }
    // The caller chooses the flip: slot pictures and garden products pass true, queued rewards
    // pass false.
    look->setFlippedY(flipped);
    look->setScale(0.5f);
    return look;
}

}  // namespace

// The slot's copy of an item notification carries its prefix or suffix; a payload with
// neither would post the very notification being handled again.
void NuzzlepodOndiViewController::notifyItemSlot(const std::string& middle,
                                                 const KZS::NotificationData& data) {
    if (text(data, "prefix").empty() && text(data, "suffix").empty()) return;
    notifyWithPrefixAndSuffix(middle, data.dictionary);
}

// Pressing a box

void NuzzlepodOndiViewController::plimboGiftPressed(engine::Node* node) {
    // Inside the celebrate room a gift is already in progress, so further presses are ignored
    // before any state changes.
    if (getCurrentLocation() == kCelebrate) return;
    onActivateTouchBlocker();
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    m_plimboGiftHelper.setCurrentBoxValue(properties ? properties->getStringProperty("boxId") : std::string(),
                                          -1);
    notify(m_plimboGiftHelper.getCurrentBoxValue() + "Box");
    // The dialog stays postponed until onCelebrateExit or levelUpLayerUnloaded lifts it.
    setIsLevelUpDialogPostponed(true);
}

// The payload names the gift node by its address; only a live layout node is taken.
void NuzzlepodOndiViewController::onGiftNodePressed(const KZS::NotificationData& data, bool doubleBox,
                                                    bool taskReward) {
    if (taskReward) grantDailyTasksReward();
    // Set ahead of the node's own count: a double box without a "boxCount" property reads as 1
    // below, and the branch for 1 leaves an existing 2 alone. A node that says 3 replaces it with
    // 3.
    if (doubleBox) m_plimboGiftHelper.setBoxCount(2);
    auto* node = dynamic_cast<CCBDynamicProperties*>(KZGlow::atollnode(text(data, "node")));
    if (!node) return;
    const int count = node->hasProperty("boxCount") ? node->getIntProperty("boxCount") : 1;
    if (count != 1)
        m_plimboGiftHelper.setBoxCount(count);
    else if (m_plimboGiftHelper.getBoxCount() != 2)
        m_plimboGiftHelper.setBoxCount(1);
    m_plimboGiftHelper.setBoxValue(node->getStringProperty("boxId"));
    plimboGiftPressed(dynamic_cast<engine::Node*>(node));
}

void NuzzlepodOndiViewController::onPlimboGiftPressed(const KZS::NotificationData& data) {
    onGiftNodePressed(data, false, false);
}
void NuzzlepodOndiViewController::onDoublePlimboGiftPressed(const KZS::NotificationData& data) {
    onGiftNodePressed(data, true, false);
}
void NuzzlepodOndiViewController::onTaskPlimboGiftPressed(const KZS::NotificationData& data) {
    onGiftNodePressed(data, false, true);
}
void NuzzlepodOndiViewController::onTaskDoublePlimboGiftPressed(const KZS::NotificationData& data) {
    onGiftNodePressed(data, true, true);
}

// The same route as a press, but with no node: box and count come from the offer, and the box post
// waits 1.2 seconds.
void NuzzlepodOndiViewController::plimboGiftGivenBySpecialOffer(std::string box, int count) {
    if (getCurrentLocation() == kCelebrate) return;
    onActivateTouchBlocker();
    m_plimboGiftHelper.setBoxCount(count);
    m_plimboGiftHelper.setCurrentBoxValue(box, -1);
    // Kept in a member because the scheduled callback receives nothing but a float.
    m_specialOfferBox = box;
    scheduleOnce(&NuzzlepodOndiViewController::plimboGiftGivenBySpecialOfferDelayed, 1.2f);
    setIsLevelUpDialogPostponed(true);
}

void NuzzlepodOndiViewController::plimboGiftGivenBySpecialOfferDelayed(float) {
    // A gold box posts "goldBox" and then "moveGiftToCenterFromDaily5". A box not in the table
    // gets only the first post.
    static const std::pair<const char*, const char*> moves[] = {{"ivory", "moveIvoryGiftToCenterFromDaily5"},
                                                                {"gold", "moveGiftToCenterFromDaily5"},
                                                                {"silver", "moveGiftToCenterFromDaily4"},
                                                                {"pink", "moveGiftToCenterFromDaily3"}};
    notify(m_specialOfferBox + "Box");
    for (const auto& move : moves)
        if (m_specialOfferBox == move.first) notify(move.second);
}

// Opening

void NuzzlepodOndiViewController::onPlimboGiftOpen() { m_plimboGiftHelper.open(); }

void NuzzlepodOndiViewController::plimboGiftUpdateLabel() {
    PlimboGift* box = m_plimboGiftHelper.getCurrentPlimboGift();
    // With no current box the label shows 0.
    updateLabel("PlimboItemShow", "itemQuantity", std::to_string(box ? box->getNumberOfDecorations() : 0));
}

// The opened label of an item: one label in instant-reward mode, one per slot otherwise.
void NuzzlepodOndiViewController::openedRewardLabel(const KZS::NotificationData& data,
                                                    const std::string& quantityKey, bool& instant) {
    // Handed back to the caller, so the label and the reward path follow one reading of the mode.
    // With suffix "2" outside instant mode the label is "PlimboItemOpened2".
    instant = m_model.isPlimboGiftInShowInstantRewardMode();
    updateLabel(instant ? "PlimboItemOpened" : "PlimboItemOpened" + text(data, "suffix"), "itemQuantity",
                std::to_string(quantity(data, quantityKey)));
}

void NuzzlepodOndiViewController::onPlimboConsumableOpen(const KZS::NotificationData& data) {
    plimboGiftUpdateLabel();
    const int count = quantity(data, "plimboConsumableQuantity");
    const std::string item = text(data, "plimboConsumableItem");
    // The inventory exists only between entering and leaving the celebrate room. Without it there
    // is no picture, so the reward is neither shown nor queued, and only the slot post remains.
    engine::Node* picture = childNamed(m_inventoryNode, item);
    engine::Node* slot =
        KZLayer::getChildByProperty(getView(), "PlimboItemType", "Consumable" + text(data, "suffix"));
    // Removes the look left by an earlier opening, so pictures do not pile up in the slot.
    if (dynamic_cast<KZSprite*>(slot)) slot->removeAllChildren();
    if (picture && slot) {
        KZSprite* look = renderedLook(picture, true);
        // Half the slot's content size puts the look at its centre: a slot of 100 by 80 gives 50,
        // 40.
        look->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
        slot->addChild(look);
        bool instant = false;
        openedRewardLabel(data, "plimboConsumableQuantity", instant);
        if (instant)
            createConsumableSprite(look, _consumablePlaceholder, _platePlaceholder, item, count);
        else
            m_plimboGiftHelper.insertReward({kConsumableReward, {item, count}});
        // The plate learns of the item in both modes, whether it flies now or is queued.
        m_plimboGiftHelper.getPlate().insertConsumableItem(item, count);
    }
    notifyItemSlot(gc::Notifications::PlimboConsumableOpen, data);
}

void NuzzlepodOndiViewController::onPlimboCurrencyOpen(const KZS::NotificationData& data) {
    plimboGiftUpdateLabel();
    const std::string currency = text(data, "plimboCurrencyItem");
    // No currency names no reward, and its follow-up post would be this very name again.
    if (currency.empty()) return;
    const int count = quantity(data, "plimboCurrencyQuantity");
    bool instant = false;
    openedRewardLabel(data, "plimboCurrencyQuantity", instant);
    // Instant mode pays out at once; otherwise the reward waits in the queue with the currency
    // name in both the outer and the inner position.
    if (instant)
        m_prizeHelper.createPlimboGiftInfluence(currency, count);
    else
        m_plimboGiftHelper.insertReward({currency, {currency, count}});
    notify(text(data, "First") + gc::Notifications::PlimboCurrencyOpen + currency);
    notifyWithPrefixAndSuffix(gc::Notifications::PlimboCurrencyOpen + currency, data.dictionary);
}

// Works like the currency handler with "xp" as a fixed name, so no empty-name check is needed.
void NuzzlepodOndiViewController::onPlimboExperienceOpen(const KZS::NotificationData& data) {
    plimboGiftUpdateLabel();
    const int count = quantity(data, "plimboExperienceQuantity");
    bool instant = false;
    openedRewardLabel(data, "plimboExperienceQuantity", instant);
    if (instant)
        m_prizeHelper.createPlimboGiftInfluence("xp", count);
    else
        m_plimboGiftHelper.insertReward({"xp", {"xp", count}});
    notifyItemSlot(gc::Notifications::PlimboExperienceOpen, data);
}

void NuzzlepodOndiViewController::onShowPlimboGiftReward() {
    // Each call handles at most one queued reward, and an empty queue is simply ignored.
    if (!m_plimboGiftHelper.hasNextPendingReward()) return;
    const PlimboGiftHelper::Reward reward = m_plimboGiftHelper.getNextReward();
    // A reward is a kind followed by an item and a count. Currency and experience are paid by
    // kind, while a consumable needs its picture from the inventory.
    if (reward.first != kConsumableReward) {
        m_prizeHelper.createPlimboGiftInfluence(reward.first, reward.second.second);
        return;
    }
    engine::Node* picture = childNamed(m_inventoryNode, reward.second.first);
    if (!picture) return;
    KZSprite* look = renderedLook(picture, false);
    if (m_model.isPlimboGiftInAutoCollectMode())
        createAutoConsumableSprite(look, _consumablePlaceholder, _platePlaceholder, reward.second.first,
                                   reward.second.second);
    else
        createConsumableSprite(look, _consumablePlaceholder, _platePlaceholder, reward.second.first,
                               reward.second.second);
}

void NuzzlepodOndiViewController::onPlateLeave() { CloseDialogPressed(nullptr); }

void NuzzlepodOndiViewController::onConsumableArrived(const KZS::NotificationData&) {
    m_plimboGiftHelper.getPlate().increaseNumberOfElementsInPortion();
}

// Each post gets a payload of its own: an observer may keep or change what it was handed.
void NuzzlepodOndiViewController::notifyItemMove(const std::string& name) {
    engine::Dictionary* payload = engine::Dictionary::create();
    if (_influenceLendingNode) payload->setObject(_influenceLendingNode, "InfluenceLandingNode");
    // Coordinates are cut to whole numbers and sent as text, so 120.7 arrives as "120".
    payload->setString(std::to_string(static_cast<int>(m_landingX)), "landingNodePositionX");
    payload->setString(std::to_string(static_cast<int>(m_landingY)), "landingNodePositionY");
    notify(name, payload);
}

void NuzzlepodOndiViewController::onPlimboGiftFinish() {
    // Both kinds of reward are told to move before the pet changes rooms.
    notifyItemMove(gc::Notifications::ConsumableItemMove);
    notifyItemMove(gc::Notifications::InfluenceItemMove);
    m_babyWantsHelper.launchBabyWants(true, true, "");
    // The kitchen is the fallback when no room was recorded before the celebration.
    const std::string back = m_roomBeforeCelebrate.empty() ? std::string("kitchen") : m_roomBeforeCelebrate;
    moveToLocation(back, false, true, false);
    // Undoes onCelebrateEnter, which unloaded the pet and hid its node.
    loadCharacter();
    if (_character) _character->setVisible(true);
    updateNeeds(true);
}

// The celebrate room

void NuzzlepodOndiViewController::loadInventoryNode() {
    // Lets go of an earlier inventory first, so entering twice does not leak one.
    releaseInventoryNode();
    m_inventoryNode = loadNodeTemp(kGiftInventoryCcbi, true);
    if (!m_inventoryNode) return;
    // No parent holds this node, so the controller keeps its own reference and calls onEnter
    // itself; releaseInventoryNode mirrors both steps.
    m_inventoryNode->retain();
    m_inventoryNode->onEnter();
}

void NuzzlepodOndiViewController::releaseInventoryNode() {
    if (!m_inventoryNode) return;
    m_inventoryNode->onExit();
    m_inventoryNode->release();
    // Nulling the pointer makes a second release do nothing and makes picture lookups return null.
    m_inventoryNode = nullptr;
}

void NuzzlepodOndiViewController::onCelebrateEnter(const KZS::NotificationData&) {
    // A move from celebrate to itself, or one with no previous room, keeps the room recorded
    // earlier, so the pet can still be taken back.
    if (!m_movePrevious.empty() && m_movePrevious != kCelebrate) m_roomBeforeCelebrate = m_movePrevious;
    unloadAllDialogs();
    loadInventoryNode();
    m_plimboGiftHelper.initScheduler();
    plimboGiftUpdateLabel();
    playCcbBackgroundMusic(_background, "giftBackground");
    // Shortly after entry the awards button is scaled away; onCelebrateExit schedules its return
    // with the same delay.
    scheduleOnce(&NuzzlepodOndiViewController::hideAwardButton, 0.1f);
    unloadCharacter();
    if (_character) _character->setVisible(false);
    deactivateTouchBlocker();
}

void NuzzlepodOndiViewController::onCelebrateExit(const KZS::NotificationData&) {
    if (!m_dailyTasksHelper.getAwardCollected()) notify("dailyTaskCelebrateIn");
    releaseInventoryNode();
    notify(gc::Notifications::RegisterObserverTouchableNode);
    playBackgroundMusic();
    scheduleOnce(&NuzzlepodOndiViewController::showAwardButton, 0.1f);
    // The level-up is tried while its dialog is still postponed, and the postponement is lifted
    // right after.
    m_model.tryToLevelUp();
    setIsLevelUpDialogPostponed(false);
    m_movingToCelebrate = false;
}

// Level-up and gift dialogs

void NuzzlepodOndiViewController::levelUpLayerUnloaded(engine::Node*) {
    setIsLevelUpDialogPostponed(false);
    // With a gift dialog still open the change of look is only noted, and giftDialogLayerUnloaded
    // carries it out. Otherwise it is scheduled here, with touches blocked during the tutorial
    // states from RESTART to TOOLS inclusive.
    if (dynamic_cast<KZSubLayer*>(childNamed(getView(), "giftDialog"))) {
        m_visualChangeAfterGiftDialog = true;
    } else {
        if (m_playgroundTutorialState >= PLAYGROUND_TUTORIAL_RESTART &&
            m_playgroundTutorialState <= PLAYGROUND_TUTORIAL_TOOLS)
            activateTouchBlocker();
        scheduleOnce(&NuzzlepodViewController::changeVisualState, 0.1f);
    }
    grantLevelUpReward();
    showGameCenterConnectDialog("gpgs2");
    // A pet grown out of diapers leaves the changing room.
    if (getCurrentLocation() == "diaper" && !isDiaperMode())
        moveToLocation(m_returnLocation, false, true, false);
    // Level 6 is the one level at which closing this dialog brings up no special offer.
    if (m_model.getCurrentLevel() != 6) m_specialOfferHelper.showSpecialOffer(true);
    // The offer selector is a tester's tool, not part of a level-up.
    if (isDebugMode()) {
        specialOfferTestHook(true);
        specialOfferTestHook(false);
    }
}

void NuzzlepodOndiViewController::giftDialogLayerUnloaded(engine::Node*) {
    // Closing a gift dialog changes the look only if a level-up left the request behind, and
    // clearing the flag uses that request up.
    if (!m_visualChangeAfterGiftDialog) return;
    m_visualChangeAfterGiftDialog = false;
    scheduleOnce(&NuzzlepodViewController::changeVisualState, 0.1f);
}

// Awards

engine::Dictionary* NuzzlepodOndiViewController::buildAwardItems() {
    static const char* const awards[] = {"GrowingUp",       "YummyMommy",   "BabyStylist",
                                         "BestAtSleeping",  "FunTimeMommy", "TushWiper",
                                         "QualifiedDoctor", "TidyBaby",     "GoodListener"};
    engine::Array* items = engine::Array::create();
    // An award for which no item can be built is left out, so the list may be shorter than the
    // table.
    for (const char* award : awards)
        if (engine::Dictionary* item = m_prizeHelper.buildAwardItem(award)) items->addObject(item);
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(items, "items");
    return result;
}

void NuzzlepodOndiViewController::showMilestonesPressed(engine::Node*) {
    stopCurrentHelpAnimation();
    if (isCategoryOpen()) notify(gc::Notifications::CloseSidePanel);
    showAwardsDialog();
}

// Hides the button by scale, leaving its visible flag untouched; showAwardButton restores the
// scale to 1. Without a header both do nothing.
void NuzzlepodOndiViewController::hideAwardButton(float) {
    if (engine::Node* button =
            _header ? KZLayer::getChildByProperty(_header, "toolId", "showMilestones") : nullptr)
        button->setScale(0);
}

void NuzzlepodOndiViewController::showAwardButton(float) {
    if (engine::Node* button =
            _header ? KZLayer::getChildByProperty(_header, "toolId", "showMilestones") : nullptr)
        button->setScale(1.0f);
}

// Garden products fly out of pictures of a detached inventory of their own.
void NuzzlepodOndiViewController::createPlotProduct(ToolCounts products) {
    // Loaded separately because m_inventoryNode exists only during a celebration, while products
    // can be created without one.
    engine::Node* inventory = loadNodeTemp(kGiftInventoryCcbi, true);
    if (!inventory) return;
    inventory->retain();
    inventory->onEnter();
    // A product without a picture in the inventory is skipped and the others still fly out.
    for (const auto& product : products) {
        engine::Node* picture = childNamed(inventory, product.first);
        if (picture)
            createAutoConsumableSprite(renderedLook(picture, true), _consumablePlaceholder, _platePlaceholder,
                                       product.first, product.second);
    }
    // The looks carry textures of their own, so the inventory can go as soon as the loop ends,
    // with onExit and release pairing the calls above.
    inventory->onExit();
    inventory->release();
}
