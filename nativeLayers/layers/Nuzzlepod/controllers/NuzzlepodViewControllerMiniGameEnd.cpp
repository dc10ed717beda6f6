/*
 * Takes a mini-game from its pause or loss to the payment of its score. The finish dialog shows
 * what the score is worth, and the player then resumes, closes or retries. Closing returns to the
 * playground and leaves the score waiting in m_miniGameScore for initiateMiniGameConsume, while a
 * retry pays it at once and starts the game again. m_miniGamePopupClosing is shared by the three
 * choices, so that one blocks the others until the dialog's unload handler clears it.
 */
#include <algorithm>
#include <cmath>

#include "app/GlobalConstants.h"
#include "app/bridges/BackButtonHelper.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/nodes/Label.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nodes/KZPressableNode.h"

namespace gc = GlobalConstants;

namespace {

const char* const kPauseDialog = "ccb/CCBs/UI/dialogs/miniGames/miniGamePause.ccbi";
const char* const kOverDialog = "ccb/CCBs/UI/dialogs/miniGames/miniGameOver.ccbi";
const char* const kFinishDialog = "miniGamesFinishDialog";
const char* const kPlayground = "playground";
const int kDialogOrder = 100;
const int kTutorialCloseScore = 11;
const int kTutorialRetryScore = 10;
const float kInfluenceTooltipDelay = 4.0f;

// A missing dictionary, a missing key and a value that is not an Integer each give 0.
int scoreOf(const KZS::NotificationData& data) {
    auto* score =
        data.dictionary ? dynamic_cast<engine::Integer*>(data.dictionary->objectForKey("score")) : nullptr;
    return score ? score->getValue() : 0;
}

std::string textOf(const KZS::NotificationData& data, const char* key) {
    return data.dictionary ? data.dictionary->valueForKey(key) : std::string();
}

}  // namespace

// The coins a score earns: what the finish dialog shows, keeps as the high score and pays.
int NuzzlepodViewController::miniGameCoins(const std::string& id, float score) {
    // The fraction is dropped before the factor 2 is applied. At multiplier 1 a score of 7.8
    // counts as 7 and earns 14 coins, where truncating only the product would give 15.
    return calculateCurrencyFromMiniGame(std::trunc(score), id, 2);
}

// The pause and game-over dialogs

void NuzzlepodViewController::loadMiniGameDialog(const KZS::NotificationData& data) {
    // Only the exact text "yes" selects the pause dialog. A missing or different value gives the
    // game-over dialog and starts the background music.
    const bool pause = textOf(data, "loadPauseDialog") == "yes";
    if (!pause) playBackgroundMusic();
    if (_dialogs) tryLoadLayer(_dialogs, pause ? kPauseDialog : kOverDialog, kDialogOrder, false, false);
    const int score = scoreOf(data);
    updateDialogRewardedAdsButton(kFinishDialog, score > 0 && isRewardedAdReady(), false);
    // The id is stored only when the finish dialog is really there, because its unload handler
    // uses an empty id to decide whether to reload the playground.
    if (!_dialogs || !KZLayer::getChildByProperty(_dialogs, "name", kFinishDialog)) return;
    const std::string id = textOf(data, "miniGameId");
    m_analyticsMiniGameId = id;
    setMiniGameEndReason(pause ? "miniGamePause" : "miniGameOver");
    if (!_coinsLabel || !_highScoreLabel) return;
    const int coins = miniGameCoins(id, static_cast<float>(score));
    _coinsLabel->setString("+" + std::to_string(coins));
    // The high score is kept in coins, not points. It is read back from the model so that the
    // label shows the value the model holds.
    m_model.setMiniGameHighScore(id, coins);
    _highScoreLabel->setString(std::to_string(m_model.getMiniGameHighScore(id)));
}

void NuzzlepodViewController::onMiniGameOver(const KZS::NotificationData& data) {
    m_overMiniGameId = textOf(data, "miniGameId");
    // The play-on offer needs an explicit "no" here; a missing value counts as hidden and leads
    // straight to the game-over dialog. The id is stored beforehand because that dialog may be
    // shown later, after the offer.
    if (!shouldShowPlayOnDialog() || textOf(data, "hidePlayOn") != "no") {
        showGameOverDialog();
    } else {
        loadPlayOnDialog();
    }
}

void NuzzlepodViewController::showGameOverDialog() {
    // The play-on dialog is gone by now, whichever of its close and the play-on's result came first.
    m_gamesManager.onShowPlayOnDialog(false);
    m_gamesManager.showGameOverDialog(m_overMiniGameId);
    m_overMiniGameId.clear();
}

void NuzzlepodViewController::onResumeLastMiniGame(const KZS::NotificationData&) {
    if (m_miniGamePopupClosing) return;
    qxLog(kLogTrace, "QX", "onResumeLastMiniGame -->");
    m_miniGamePopupClosing = true;
    // Remembered for the unload handler, which sends "miniGame.resumed" only when the dialog has
    // gone.
    m_miniGameResumed = true;
    m_gamesManager.resumeMiniGame();
    qxLog(kLogTrace, "QX", "onResumeLastMiniGame <--");
}

bool NuzzlepodViewController::isMiniGamePopupClosing() const { return m_miniGamePopupClosing; }

void NuzzlepodViewController::miniGamesFinishDialogLayerUnloaded(engine::Node*) {
    m_miniGamePopupClosing = false;
    if (m_miniGameResumed) notify("miniGame.resumed");
    m_miniGameResumed = false;
    if (m_analyticsMiniGameId.empty()) reloadPlaygoundLayers();
}

void NuzzlepodViewController::headerForMiniGameLayerUnloaded(engine::Node*) { setLocationChanging(false); }

// Closing: back to the playground; the score is paid when the header has entered.

void NuzzlepodViewController::onClosingGameOverPopup(const KZS::NotificationData&) {
    onClosingGameOverPopup(true);
}

void NuzzlepodViewController::onClosingGameOverPopup(bool toScene) {
    // A second close, or a close after resume or retry, stops here, so the score is not collected
    // twice.
    if (m_miniGamePopupClosing) return;
    qxLog(kLogTrace, "QX", "NuzzlepodViewController::onClosingGameOverPopup -->");
    notify(gc::Notifications::MinigameClosing);
    m_miniGamePopupClosing = true;
    m_locationChangeSource = "miniGameOver";
    moveToLocation(kPlayground, false, false, false);
    // Lowered straight after the move, so touch is back and the next move can start without
    // waiting for another step.
    setLocationChanging(false);
    reloadPlaygoundLayers();
    // The total must be copied before it is set to 0 below. The copy then waits in
    // m_miniGameScore, possibly raised to the tutorial minimum, until it is paid.
    m_miniGameScore = static_cast<float>(m_gamesManager.getTotalScore());
    helpNewPlayerAfterMiniGame(kTutorialCloseScore);
    m_gamesManager.blockLevelUpUntilNewGame();
    m_gamesManager.setTotalScore(0);
    m_gamesManager.setPlayAgain(false);
    if (_miniGame) _miniGame->setVisible(false);
    m_gamesManager.removeGameNode(GamesManager::kGameEnd);
    setIsLevelUpDialogPostponed(false);
    scheduleOnce(&NuzzlepodViewController::cleanUnusedCache, 0.01f);
    if (!isBackgroundMusicMute()) playBackgroundMusic();
    setContentControllerInTransition(false);
    // With toScene false, the back button keeps its present state and no marketing popup is asked
    // for.
    if (toScene) {
        BackButtonHelper::getInstance()->setStateScene();
        showMarketingPopup(m_locationsHelper.getCurrentLocationIndex() + 1, 2);
    }
    notify(gc::Notifications::MiniGameExit);
    updateLevel(0);
    // Undoes the pause that onMiniGameStart put on the pet, after which the idle animation can
    // run.
    resumeRecursiveAllChildren(_character);
    runIdleAnimation();
    m_specialOfferHelper.showSpecialOffer(false);
    specialOfferTestHook(false);
    qxLog(kLogTrace, "QX", "NuzzlepodViewController::onClosingGameOverPopup <--");
}

void NuzzlepodViewController::onClosingGameOverPopup_Step2(const KZS::NotificationData&) {
    qxLog(kLogTrace, "QX", "NuzzlepodViewController::onClosingGameOverPopup_Step2 -->");
    onClosingGameOverPopup(true);
    notify("miniGamePopup.close");
    qxLog(kLogTrace, "QX", "NuzzlepodViewController::onClosingGameOverPopup_Step2 <--");
}

// A new player always earns something, and is shown the influences to collect.
void NuzzlepodViewController::helpNewPlayerAfterMiniGame(int minimumScore) {
    if (isPlaygroundTutorialCompleted()) return;
    // The minimum only raises a score: when the dialog is closed with 3 points the player gets 11,
    // while 25 stays 25. Players past the tutorial returned above and keep their real score.
    m_miniGameScore = std::max(m_miniGameScore, static_cast<float>(minimumScore));
    scheduleOnce(&NuzzlepodViewController::updateInfuenceTutorial, kInfluenceTooltipDelay);
}

// Retry: the score is paid at once and the game starts again at level 1.
void NuzzlepodViewController::retryLastMiniGamePressed(engine::Node*) {
    if (m_miniGamePopupClosing) return;
    m_miniGameScore = static_cast<float>(m_gamesManager.getTotalScore());
    helpNewPlayerAfterMiniGame(kTutorialRetryScore);
    // This sets m_miniGameScore back to 0, so a later initiateMiniGameConsume finds nothing left
    // to pay for this play.
    if (m_miniGameScore > 0) payMiniGameScore();
    // The paid score must not be paid again when the next play closes.
    m_gamesManager.setTotalScore(0);
    if (_loadingScreen) _loadingScreen->setVisible(true);
    m_miniGamePopupClosing = true;
    notify("miniGame.resumed");
    m_gamesManager.removeGameNode(GamesManager::kGameEnd);
    m_gamesManager.setPlayAgain(true);
    // The game's own id may still be the current location. Making the playground current first
    // keeps the restart from looking like a move to the same place.
    m_locationsHelper.changeLocation(kPlayground);
    // initNewLocation refuses to start while this flag is up, so it is lowered before the restart
    // and again after it.
    setLocationChanging(false);
    m_locationChangeSource = "miniGameRestart";
    moveToLocation(m_analyticsMiniGameId, true, false, false);
    setLocationChanging(false);
    m_playOnCount = 0;
    postEvent(gc::Notifications::LogAnalyticsEvent,
              {{"eventName", "Restart_Mini_Game"}, {"Mini_Game_ID", m_analyticsMiniGameId}});
}

void NuzzlepodViewController::initiateMiniGameConsume() {
    // Nothing is paid or logged when no score is waiting, which also makes a repeated call
    // harmless.
    if (m_miniGameScore <= 0) return;
    const int coins = payMiniGameScore();
    logMiniGameOverAnalytics(coins);
    logBonusCollectedAnalytics(coins, "Coins", false, isRewardedAdReady(), "MiniGameOver");
}

// The Fun effect and the coins of the waiting score, which is then gone.
int NuzzlepodViewController::payMiniGameScore() {
    const int score = static_cast<int>(std::trunc(m_miniGameScore));
    // Cleared as soon as it is copied, so a call made while the payment is running sees 0 and
    // cannot pay the same score again.
    m_miniGameScore = 0;
    consumeMiniGame(m_analyticsMiniGameId, score);
    const int coins = miniGameCoins(m_analyticsMiniGameId, static_cast<float>(score));
    m_model.generateCurrency(m_analyticsMiniGameId, coins, ConsumeDeferred, "Coins");
    return coins;
}

void NuzzlepodViewController::consumeMiniGame(const std::string& id, int score) {
    // The fraction is dropped: 25 points at a multiplier of 0.3 give 7.5, so Fun gets 7.
    const int effect = static_cast<int>(std::trunc(score * m_model.getMiniGameNeedMultiplier(id)));
    // Value and capacity are read before consumeTool, because the correction below needs the level
    // of Fun from before the effect.
    const int value = m_model.getNeedValue("Fun");
    const int capacity = m_model.getNeedCapacity("Fun");
    m_model.setToolInfluenceOnNeed(id, "Fun", effect);
    consumeTool(id, 1);
    // Passes minus the Fun that really fits. With 50 of 100 and an effect of 20 it is -20; with 90
    // of 100 only 10 fit, so it is -10.
    fixMiniGameInfluence(value + effect > capacity ? value - capacity : -effect);
    // A game that ended with no points does not count towards the daily tasks.
    if (score > 0) updateDailyTask(id);
}

float NuzzlepodViewController::getMiniGameScore() const { return m_miniGameScore; }
