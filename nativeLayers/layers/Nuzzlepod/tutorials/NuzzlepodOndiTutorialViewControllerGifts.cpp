/*
 * Runs the tutorial's gift box, flying rewards and mini game dialogs. Opening a gift sends one
 * notification per item; each handler shows the amount, stores a reward in m_giftHelper and passes
 * the event on under a name with prefix and suffix. onShowPlimboGiftReward later takes the stored
 * rewards one at a time and turns them into sprites that fly across the header. The mini game part
 * loads the pause or game over dialog and, on closing, resets the game state and returns to the
 * playground.
 */
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "app/utils/Qx2CC.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "code/pebblimoor/giftboxes/PlimboGift.h"
#include "engine/base/Dictionary.h"
#include "engine/nodes/Label.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZCloner.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZSubLayer.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/ConsumableSprite.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nodes/GiftNode.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

using Tutorial = NuzzlepodOndiTutorialViewController;

namespace {

// A payload without a dictionary reads as an empty text, and number() then gives 0 because atoi
// finds no digits. Handlers can therefore read fields without testing the dictionary first.
std::string text(const KZS::NotificationData& data, const char* key) {
    return data.dictionary ? data.dictionary->valueForKey(key) : std::string();
}

// Numbers arrive as texts.
int number(const KZS::NotificationData& data, const char* key) { return std::atoi(text(data, key).c_str()); }

// The cast gives null for a null node as well as for one without dynamic properties, so callers
// may pass the result of a failed lookup.
bool hasStringProperty(engine::Node* node, const char* name) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties && properties->hasProperty(name);
}

// Does nothing when the room, the property or the music file is missing. Whatever plays at that
// moment then goes on, so a caller that wants silence has to stop it first.
void playLoopingMusic(engine::Node* room, const char* property) {
    if (!hasStringProperty(room, property)) return;
    const std::string path = KZS::CMService::lookForFile(stringProperty(room, property));
    if (!path.empty())
        qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->playBackgroundMusic(path, true, 0);
}

// The gift's item picture drawn into a sprite of its own, at half size.
KZSprite* renderedPicture(engine::Node* picture) {
    // The sprite is returned even if no texture could be made, so callers get an object without a
    // picture rather than null. Both users flip the picture vertically themselves.
    KZSprite* look = KZSprite::create();
    if (engine::Texture2D* texture = KZCloner::createTextureForNode(picture)) {
        look->setTexture(texture);
        // The rectangle covers the picture's full content size; with the scale below, a 200 by 120
        // picture shows as 100 by 60.
        look->setTextureRect(engine::Rect(engine::Vec2::ZERO, picture->getContentSize()));
    }
    look->setScale(0.5f);
    return look;
}

// The landing point of flying rewards: right of the middle, a third up the screen.
void placeLanding(engine::Node* landing, float width) {
    if (!landing) return;
    // The position follows the screen size: on a 1000 by 600 screen the landing point is (630,
    // 198). Only the width differs between callers.
    const engine::Size screen = Qx2CC::scrn();
    landing->setContentSize(engine::Size(width, 2));
    landing->setPosition(engine::Vec2(0.63f * screen.width, 0.33f * screen.height));
}

}  // namespace

// The gift and the gift box

void Tutorial::giftPressed(engine::Node* node) {
    // Presses are ignored until the gift reports ready, so a tap that comes too early neither
    // picks a box nor sends the opening notification.
    if (!_giftNode || !_giftNode->isReady()) return;
    _giftNode->pressed();
    if (hasStringProperty(node, "boxId")) {
        // The box value has to be set before the next line reads it back to form the notification
        // name.
        m_giftHelper.setCurrentBoxValue(stringProperty(node, "boxId"), 3);
        notify(m_giftHelper.getCurrentBoxValue() + "Box");
    }
    _giftNode->prizeGiftPressed();
    notify("giftBoxTutorial.open");
}

// Shows how many decorations the current gift holds, or 0 when there is no gift. The open handlers
// call it first so the counter is refreshed with each item.
void Tutorial::plimboGiftUpdateLabel() {
    PlimboGift* gift = m_giftHelper.getCurrentPlimboGift();
    updateLabel("PlimboItemShow", "itemQuantity", std::to_string(gift ? gift->getNumberOfDecorations() : 0));
}

void Tutorial::onPlimboGiftOpen() { m_giftHelper.open(); }

// Finds an item's picture by its "name" property in the celebrate inventory. The result is null
// when the inventory or the item is absent, and both callers then skip the item.
engine::Node* Tutorial::inventoryPicture(const std::string& itemId) {
    return _celebrateInventory ? KZLayer::getChildByProperty(_celebrateInventory, "name", itemId) : nullptr;
}

// The item's picture stands in its slot; without a picture or a slot the item is neither
// shown nor given.
void Tutorial::onPlimboConsumableOpen(const KZS::NotificationData& data) {
    plimboGiftUpdateLabel();
    const int amount = number(data, "plimboConsumableQuantity");
    const std::string item = text(data, "plimboConsumableItem");
    const std::string suffix = text(data, "suffix");
    engine::Node* picture = inventoryPicture(item);
    // The suffix selects the slot and its label together: suffix "2" means slot "Consumable2" and
    // label "PlimboItemOpened2".
    engine::Node* slot = KZLayer::getChildByProperty(getView(), "PlimboItemType", "Consumable" + suffix);
    // The old picture is removed before the new one is checked, so a slot never keeps the previous
    // item when the new one has no picture.
    if (auto* sprite = dynamic_cast<KZSprite*>(slot)) sprite->removeAllChildren();
    if (picture && slot) {
        KZSprite* shown = renderedPicture(picture);
        shown->setFlippedY(true);
        shown->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
        slot->addChild(shown);
        updateLabel("PlimboItemOpened" + suffix, "itemQuantity", std::to_string(amount));
        // A consumable is recorded twice: as a pending reward for the later flight, and on the
        // plate. The outer key marks the kind, the inner pair holds item and amount.
        m_giftHelper.insertReward({"plimboConsumableItem", {item, amount}});
        m_giftHelper.getPlate().insertConsumableItem(item, amount);
    }
    notifyWithPrefixAndSuffix(gc::Notifications::PlimboConsumableOpen, data.dictionary);
}

void Tutorial::onPlimboCurrencyOpen(const KZS::NotificationData& data) {
    plimboGiftUpdateLabel();
    const int amount = number(data, "plimboCurrencyQuantity");
    const std::string currency = text(data, "plimboCurrencyItem");
    updateLabel("PlimboItemOpened" + text(data, "suffix"), "itemQuantity", std::to_string(amount));
    // Currency uses its own name as the outer key, which is how onShowPlimboGiftReward tells it
    // from a consumable.
    m_giftHelper.insertReward({currency, {currency, amount}});
    // Two notifications go out: one with the payload's "First" text in front, the other built from
    // the payload's prefix and suffix. Both end with the currency name.
    notify(text(data, "First") + gc::Notifications::PlimboCurrencyOpen + currency);
    notifyWithPrefixAndSuffix(gc::Notifications::PlimboCurrencyOpen + currency, data.dictionary);
}

void Tutorial::onPlimboExperienceOpen(const KZS::NotificationData& data) {
    plimboGiftUpdateLabel();
    const int amount = number(data, "plimboExperienceQuantity");
    updateLabel("PlimboItemOpened" + text(data, "suffix"), "itemQuantity", std::to_string(amount));
    // Experience is stored under the fixed key "xp" and takes the same route as currency when the
    // rewards are shown.
    m_giftHelper.insertReward({"xp", {"xp", amount}});
    notifyWithPrefixAndSuffix(gc::Notifications::PlimboExperienceOpen, data.dictionary);
}

// Handles one reward per call and returns at once when none is pending, so extra notifications do
// no harm.
void Tutorial::onShowPlimboGiftReward() {
    if (!m_giftHelper.hasNextPendingReward()) return;
    const PlimboGiftHelper::Reward reward = m_giftHelper.getNextReward();
    // For {"xp", {"xp", 20}} the outer key and the amount 20 go to the prize helper. Only a
    // consumable needs its inner name, to look up the picture.
    if (reward.first != "plimboConsumableItem") {
        m_prizeHelper.createPlimboGiftInfluence(reward.first, reward.second.second);
        return;
    }
    if (engine::Node* picture = inventoryPicture(reward.second.first)) {
        createAutoConsumableSprite(renderedPicture(picture), _consumablePlaceholder, _platePlaceholder,
                                   reward.second.first, reward.second.second);
    }
}

void Tutorial::onPlimboGiftFinish() { moveToLocation("bedroom", false); }

void Tutorial::moveToCelebrateLocation() {
    moveToLocation("celebrate", false);
    plimboGiftUpdateLabel();
    // Stopping first means the old room's music does not continue when the celebrate room has no
    // track of its own.
    stopBackgroundMusic();
    playLoopingMusic(KZLayer::getChildByProperty(_background, "name", "celebrate"),
                     "locationBackgroundMusic");
}

// Sends a consumable's picture on its flight through the two given placeholder nodes. The sprite
// is added to the header at depth 3000, and without a header it is dropped.
void Tutorial::createAutoConsumableSprite(KZSprite* look, engine::Node* first, engine::Node* second,
                                          const std::string& itemId, int amount) {
    ConsumableSprite* sprite =
        ConsumableSprite::create(look, _influenceDepartureNode, _influenceLendingNode, first, second, 0,
                                 itemId, amount, 3, _header, 0.25f, true);
    if (!sprite || !_header) return;
    sprite->setFlippedY(true);
    _header->addChild(sprite, 3000);
    // In the celebrate room the sprite gets no touch observer, so it is left to fly by itself;
    // elsewhere it is registered for touches.
    if (_currentLocation != "celebrate") registerNodeTouchObserver(sprite);
}

void Tutorial::createGiftCoins(int amount) {
    // The landing node is moved before the null checks, so its place changes even if no coin
    // sprite is created. Coins get a landing strip 100 wide, experience one only 2 wide.
    placeLanding(_influenceLendingNode, 100);
    if (!_currencyInfluence || !_influenceLendingNode || !_influenceDepartureNode) return;
    InfluenceSprite* sprite =
        InfluenceSprite::create(false, _currencyInfluence, _influenceDepartureNode, _influenceLendingNode, 1,
                                "Coins", amount, 2, _header, 1.0f, false);
    if (!sprite || !_header) return;
    _header->addChild(sprite, 3000);
    registerNodeTouchObserver(sprite);
}

// Flying experience for the steps that reward it; it only shows, the model is not told.
void Tutorial::createInfluence() {
    placeLanding(_influenceLendingNode, 2);
    if (!_xpInfluence || !_influenceLendingNode || !_influenceDepartureNode) return;
    InfluenceSprite* sprite =
        InfluenceSprite::create(false, _xpInfluence, _influenceDepartureNode, _influenceLendingNode, 0, "xp",
                                40, 2, _header, 1.0f, false);
    if (!sprite || !_header) return;
    _header->addChild(sprite, 3000);
    registerNodeTouchObserver(sprite);
    // Switched off on this sprite alone; the coins in createGiftCoins keep the default.
    sprite->setAppliesInfluence(false);
}

// Creates the flying sprite a payload describes and reports it to analytics. Unlike
// createGiftCoins it leaves the landing node where it is. An unknown influencee ends the method
// before the report.
void Tutorial::onAutoInfluence(const KZS::NotificationData& data) {
    if (!data.dictionary) {
        KZS::qx_assert(__FILE__, __LINE__, "payload.dictionary");
        return;
    }
    const std::string influencee = text(data, "influenceeId");
    KZSprite* look = getInfluenceSprite(influencee);
    if (!look || !_influenceLendingNode || !_influenceDepartureNode) return;
    // The celebrate room changes three things: a scale of 0.25 instead of 1, the last creation
    // flag, and no touch observer.
    const bool celebrate = _currentLocation == "celebrate";
    InfluenceSprite* sprite =
        InfluenceSprite::create(true, look, _influenceDepartureNode, _influenceLendingNode,
                                number(data, "influenceId"), influencee, number(data, "influenceValue"),
                                number(data, "influenceSize"), _header, celebrate ? 0.25f : 1.0f, celebrate);
    if (sprite && _header) {
        _header->addChild(sprite, 3000);
        if (!celebrate) registerNodeTouchObserver(sprite);
    }
    // The report is sent even if the sprite could not be created or there is no header. Note that
    // setString takes the value first and the key second.
    engine::Dictionary* event = engine::Dictionary::create();
    event->setString("Influence_Created", "eventName");
    event->setString(influencee, "Influencee_ID");
    event->setString(std::to_string(number(data, "influenceValue")), "Influence_Value");
    KZS::NotificationData analytics;
    analytics.dictionary = event;
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::LogAnalyticsEvent, analytics,
                                                              nullptr);
}

// The mini game

void Tutorial::startMiniGamePressed(engine::Node* node) {
    if (!_currentState || !hasStringProperty(node, "miniGameId")) return;
    const std::string id = stringProperty(node, "miniGameId");
    // Games that need level 3 or less go to the current step as a consumed tool; at level 4 the
    // press has no effect. The step decides what happens next.
    if (_gameCharacter.getToolRequiredLevel(id) <= 3) _currentState->onConsumeTool(id, 1);
}

void Tutorial::backFromMiniGamePressed(engine::Node*) {
    m_gamesManager.pauseMiniGame();
    m_gamesManager.onMiniGameOver(0.0f);
}

void Tutorial::onMiniGameOver(const KZS::NotificationData& data) {
    m_gamesManager.showGameOverDialog(text(data, "miniGameId"));
}

// One method serves both dialogs. Without "loadPauseDialog" set to "yes" it shows the game over
// dialog and brings back the background music; pausing leaves the music alone.
void Tutorial::loadMiniGameDialog(const KZS::NotificationData& data) {
    const bool pause = text(data, "loadPauseDialog") == "yes";
    if (!pause) playBackgroundMusic();
    tryLoadLayer(_dialogs,
                 pause ? "ccb/CCBs/UI/dialogs/miniGames/miniGamePause.ccbi"
                       : "ccb/CCBs/UI/dialogs/miniGames/miniGameOver.ccbi",
                 100, false, false);
    auto* finish =
        dynamic_cast<KZSubLayer*>(KZLayer::getChildByProperty(_dialogs, "name", "miniGamesFinishDialog"));
    // Retry and the rewarded ad are hidden after loading, since the buttons exist only once the
    // dialog is in the tree.
    if (engine::Node* retry = KZLayer::getChildByProperty(_dialogs, "toolId", "retryLastMiniGame"))
        retry->setVisible(false);
    if (KZLayer::getChildByProperty(_dialogs, "toolId", "homeMiniGameOverDialogNew")) {
        runAnimation("minigameHomeButtonAlign", nullptr, false);
    }
    if (engine::Node* ad = KZLayer::getChildByProperty(_dialogs, "toolId", "showRewardedAd"))
        ad->setVisible(false);
    // The tutorial shows a fixed result whatever was scored, and only when the finish dialog is
    // present and both labels are bound.
    if (finish && _coinsLabel && _highScoreLabel) {
        _coinsLabel->setString("+40");
        _highScoreLabel->setString("40");
    }
}

// Leaves the mini game for good: scores and the replay flag are cleared before the game node is
// removed, and the move to the playground comes last, when the header is back.
void Tutorial::onClosingGameOverPopup() {
    notify(gc::Notifications::MinigameClosing);
    m_gamesManager.blockLevelUpUntilNewGame();
    m_gamesManager.setTotalScore(0);
    m_gamesManager.setPlayAgain(false);
    if (_miniGame) _miniGame->setVisible(false);
    m_gamesManager.removeGameNode(GamesManager::kGameEnd);
    _miniGameActive = false;
    // The header is unloaded and loaded afresh, so pointers into the old one must not be kept
    // across these two lines.
    tryUnloadLayer(_header, "header");
    tryLoadLayer(_header, "ccb/CCBs/UI/UI_header.ccbi", -1, false, false);
    notify(gc::Notifications::MiniGameExit);
    moveToLocation("playground", false);
}

// Nothing adds to the list yet, so this changes nothing.
void Tutorial::undimmedInfluence(bool clear) {
    for (engine::Node* node : _dimmedNodes) TutorialCommon::undimmNode(node);
    if (clear) _dimmedNodes.clear();
}
