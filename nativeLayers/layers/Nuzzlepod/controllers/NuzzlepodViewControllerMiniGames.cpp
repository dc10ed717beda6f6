/*
 * Brings the player into a mini-game and runs the sleep game inside the bedroom. A press is
 * checked for touch and mood, then a short timer leads to startMiniGameDelayed, which moves to the
 * game as if its id were a room. moveToMiniGame builds the game from that current location, and
 * the start notification pauses the pet and loads the header. The sleep game takes none of these
 * steps, since the bedroom stays the current location. m_miniGameToStart carries the id from the
 * press to the timer.
 */
#include <cmath>

#include "app/GlobalConstants.h"
#include "app/bridges/BackButtonHelper.h"
#include "app/bridges/CQXActionsInterfaces.h"
#include "app/bridges/PopupsMgr.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZGlow.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZTouchableToolInterface.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"

namespace gc = GlobalConstants;

namespace {

const float kMiniGameStartDelay = 0.5f;
const float kMiniGameHeaderDelay = 0.3f;
const int kSleepGamePlayOns = 1000;
const char* const kBedroom = "bedroom";
const char* const kMiniGameHeader = "ccb/CCBs/UI/UI_headerForMiniGame.ccbi";

// A null node, a node without dynamic properties and a missing property each give an empty string.
std::string textProperty(engine::Node* node, const std::string& name) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties && properties->hasProperty(name) ? properties->getStringProperty(name) : std::string();
}

}  // namespace

// The game's content controller, told when a mini-game's screen comes and goes.
void NuzzlepodViewController::setContentControllerInTransition(bool inTransition) {
    CQXActionsInterfaces::ms_pContentController->setInTransition(inTransition);
}

// Starting a mini-game from its button

void NuzzlepodViewController::startMiniGamePressed(engine::Node* node) {
    const std::string id = textProperty(node, "miniGameId");
    if (!notifyToolTouched(node, id, false)) {
        // The press was not accepted, so the button is released instead of staying in its touched
        // state.
        if (auto* tool = dynamic_cast<KZTouchableToolInterface*>(node)) tool->untouch();
        return;
    }
    // A refusal needs each of these conditions. With a threshold of 50, a player with 49 coins
    // gets in whatever the mood, while one with 50 can be refused. An id left by an earlier
    // refusal lets this start through without asking again.
    if (m_refusedMiniGameId.empty() && !m_model.isInTheMoodToPlay() &&
        m_model.getCurrencyAmount("Coins") >= m_model.getMiniGamePoorThreshold() &&
        isPlaygroundTutorialCompleted()) {
        refuseMiniGame(id);
        return;
    }
    m_refusedMiniGameId.clear();
    m_gamesManager.notifyWillStartMiniGame();
    setIsLevelUpDialogPostponed(true);
    // The timer callback receives only a time, so the id has to wait in a member.
    m_miniGameToStart = id;
    m_playOnCount = 0;
    scheduleOnce(&NuzzlepodViewController::startMiniGameDelayed, kMiniGameStartDelay);
    // Game popups are numbered from the count of rooms: with 6 rooms and a game index of 2 the
    // result is 8, and without the property it is 6.
    int popupIndex = m_locationsHelper.getLocationsNum();
    if (hasDynamicProperty(node, "miniGameLocationIndex")) {
        popupIndex += dynamic_cast<CCBDynamicProperties*>(node)->getIntProperty("miniGameLocationIndex");
    }
    showMarketingPopup(popupIndex, 1);
}

// The pet is not in the mood: a video may cheer it up, else the game is given up.
void NuzzlepodViewController::refuseMiniGame(const std::string& id) {
    // Set before the ad check, because onMoodRVRefused reports this id when there is no video to
    // offer.
    m_refusedMiniGameId = id;
    if (!isRewardedAdReady()) {
        onMoodRVRefused(KZS::NotificationData());
        return;
    }
    m_rewardedAdsHelper.logRewardedAdsAppearedAnalytics("showRewardedAdNeedRV", "miniGameRefuse");
    notify("miniGames.reject.watch");
    postComplexEvent({{"eventName", "skip"},
                      {"transactionTypeInternal", "Market"},
                      {"productID", "NA"},
                      {"transactionName", "refuseMinigame"},
                      {"sceneName", getCurrentLocation()},
                      {"spentVirtualCurrencyName", "None"},
                      {"spentVirtualCurrencyAmount", "0"},
                      {"itemName", "refuseMinigame"},
                      {"itemAmount", "1"},
                      {"itemType", "refuseMinigame"},
                      {"incentivizedAd", "true"},
                      {"skipTime", "0"},
                      {"skipStepPerform", "1"},
                      {"skipStepPossible", "1"}});
}

void NuzzlepodViewController::onMoodRVRefused(const KZS::NotificationData&) {
    m_babyWantsHelper.launchBabyWants(true, true, "");
    notify("miniGames.reject");
    postEvent(gc::Notifications::LogAnalyticsEvent,
              {{"eventName", "Mini_Game_Refused"}, {"Mini_Game_ID", m_refusedMiniGameId}});
    logEnergyStatusAnalytics("miniGameRefuse");
    // Cleared last, after the event has used it. With the id empty, the next press is checked for
    // mood again.
    m_refusedMiniGameId.clear();
}

// A popup ad on screen holds the start until the ad's layer closes (adDebugClose).
void NuzzlepodViewController::startMiniGameDelayed(float) {
    if (qxServices::PopupsMgr::instance()->isPopUpInView()) {
        // The id stays in m_miniGameToStart on this path, so the held start still knows which game
        // to open.
        m_miniGameStartPending = true;
        return;
    }
    m_locationChangeSource = "miniGameStart";
    // The first flag is true here and in the retry, where the target is a mini-game; the moves to
    // rooms pass false.
    moveToLocation(m_miniGameToStart, true, true, false);
    setEnteringMiniGame();
    m_miniGameToStart.clear();
}

bool NuzzlepodViewController::isMiniGameStartPending() const { return m_miniGameStartPending; }

// Entering the mini-game: the edition's move has made its id the current location.
void NuzzlepodViewController::moveToMiniGame(const std::string& previousLocation) {
    stopBackgroundMusic();
    m_inLocation = false;
    setGiftVisible(false);
    updateGiftNode();
    notify(gc::Notifications::MiniGameEnter);
    // This must run after the location has changed; before that, the id would be the name of the
    // room being left.
    const std::string id = getCurrentLocation();
    m_gamesManager.createMiniGame(_miniGame, id, 1);
    // The room's exit notice needs the name passed in, as the current location is already the
    // game.
    notify(previousLocation + ".exit");
    postEvent(gc::Notifications::LogAnalyticsEvent,
              {{"eventName", "Start_Mini_Game"},
               {"Mini_Game_ID", id},
               {"Level_Number_" + id, std::to_string(m_model.getCurrentLevel())}});
    postComplexEvent({{"eventName", "missionStarted"},
                      {"missionID", id},
                      {"missionName", id},
                      {"missionType", "miniGame"},
                      {"numberOfTasks", "0"},
                      {"isTutorial", isPlaygroundTutorialCompleted() ? "false" : "true"}});
    m_miniGameStartPlayTime = m_model.getTotalPlayTime();
}

void NuzzlepodViewController::onMiniGameStart(const KZS::NotificationData&) {
    // The sleep game plays around the pet in the bedroom, so the pet is not paused there and no
    // header is loaded.
    if (getCurrentLocation() == kBedroom) return;
    pauseRecursiveAllChildren(_character);
    setContentControllerInTransition(true);
    scheduleOnce(&NuzzlepodViewController::loadMiniGameHeader, kMiniGameHeaderDelay);
}

void NuzzlepodViewController::loadMiniGameHeader(float) {
    // A header that is already present is kept, so a repeated start does not stack a second one.
    if (!_headerForMiniGame || KZLayer::getChildByProperty(_headerForMiniGame, "name", "headerForMiniGame"))
        return;
    tryLoadLayer(_headerForMiniGame, kMiniGameHeader, -1, false, false);
}

void NuzzlepodViewController::onMiniGameCreated(const KZS::NotificationData&) {
    if (_character) _character->setVisible(false);
    if (_miniGame) _miniGame->setVisible(true);
}

void NuzzlepodViewController::onPauseMiniGamePressed(float) { m_gamesManager.pauseMiniGamePressed(); }

// The sleep mini-game, inline in the bedroom

void NuzzlepodViewController::onMinigameInlineStart(const KZS::NotificationData& data) {
    if (!data.dictionary) return;
    engine::Node* node = KZGlow::atollnode(data.dictionary->valueForKey("node"));
    // An empty id means stop to startMiniGameInline, so a node without the property is ignored
    // instead of being passed on.
    if (hasDynamicProperty(node, "miniGameId")) startMiniGameInline(textProperty(node, "miniGameId"));
}

void NuzzlepodViewController::onMinigameInlineStop(const KZS::NotificationData&) { startMiniGameInline(""); }

// A non-empty id starts the sleep game and an empty one ends it. Outside the bedroom both do
// nothing.
void NuzzlepodViewController::startMiniGameInline(const std::string& id) {
    if (getCurrentLocation() != kBedroom) return;
    BackButtonHelper* backButton = BackButtonHelper::getInstance();
    if (!id.empty()) {
        m_miniGameToStart = id;
        m_playOnCount = kSleepGamePlayOns;
        m_gamesManager.createSleepMiniGame(_sleepMiniGame, id, 1);
        if (_sleepMiniGame) _sleepMiniGame->setVisible(true);
        backButton->setStateSleepMiniGameRunning();
        m_miniGameToStart.clear();
        return;
    }
    m_gamesManager.removeGameNode(GamesManager::kSleepGameEnd);
    backButton->setStateScene();
    // A reduction below 1 is not logged and is left in the total.
    if (m_sleepReductionTotal < 1) return;
    const float capacity = static_cast<float>(m_model.getNeedCapacity("Energy"));
    // The share of the Energy capacity as a whole percent: a reduction of 30 with a capacity of
    // 120 gives 25. A capacity of 0 gives 0 instead of a division by zero.
    const int percent = capacity > 0 ? static_cast<int>(m_sleepReductionTotal / capacity * 100) : 0;
    logSkipSleepAnalytics("skip", 1, 0, "", kBedroom, true, percent);
    // Reset after logging, so the next sleep game is measured from zero.
    m_sleepReductionTotal = 0;
}

// The game and the back button have to change state together, here and in the resume below, or the
// button would act for the wrong state.
void NuzzlepodViewController::onMinigameInlinePause(const KZS::NotificationData&) {
    m_gamesManager.pauseMiniGame();
    BackButtonHelper::getInstance()->setStateSleepMiniGamePaused();
}

void NuzzlepodViewController::onMinigameInlineResume(const KZS::NotificationData&) {
    m_gamesManager.resumeMiniGame();
    BackButtonHelper::getInstance()->setStateSleepMiniGameRunning();
}

// The pet around a mini-game, and the textures a game leaves behind

void NuzzlepodViewController::unloadCharacter() { pauseRecursiveAllChildren(_character); }

void NuzzlepodViewController::loadCharacter() {
    resumeRecursiveAllChildren(_character);
    runIdleAnimation();
}

// Only entries that nothing uses can be dropped, so closing a mini-game schedules this after it
// has asked for the game node to be removed.
void NuzzlepodViewController::cleanUnusedCache(float) {
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
}

bool NuzzlepodViewController::getIsWatchingRVInMinigame() const { return m_watchingRVInMiniGame; }

// Truncated once, after the whole product: factor 2, score 7 and multiplier 1.25 give 17.5, which
// becomes 17.
int NuzzlepodViewController::calculateCurrencyFromMiniGame(float score, const std::string& id, float factor) {
    return static_cast<int>(std::trunc(factor * score * m_model.getMiniGameCurrencyMultiplier(id)));
}
