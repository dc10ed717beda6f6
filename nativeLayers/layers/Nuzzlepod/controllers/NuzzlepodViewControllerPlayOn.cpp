/*
 * Runs the offer to continue a lost mini game, ending in either a resumed game or the game over.
 * loadPlayOnDialog counts the offer, shows its price and starts a countdown; a press stops the
 * countdown and looks for a video, then for enough currency, then goes by way of the store.
 * m_playOnCount picks the price, so it has to be raised before anything reads it.
 * m_skipGameOverOnce keeps the closing dialog from ending a game that the press may still save.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/RewardedAdsService.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace gc = GlobalConstants;

namespace {

const int kPlayOnCountdownTag = 123;
const float kPlayOnDelay = 0.5f;
const char* const kGemsStoreClosed = "dialogGemsStoreClose.end";

}  // namespace

// Playing on after a lost game: an offer with a countdown, paid in the game's currency
// (through the store when the player is short) or by a video on the first offer.

bool NuzzlepodViewController::shouldShowPlayOnDialog() {
    // The count holds the offers already made: with a limit of 2, counts 0 and 1 allow another
    // offer and 2 does not.
    return m_playOnCount < m_model.getMiniGameTimesToShowPlayOnDialog();
}

bool NuzzlepodViewController::shouldShowPlayOnRV() {
    // loadPlayOnDialog has already counted the offer on screen, so 1 means the first one.
    if (m_playOnCount != 1) return false;
    if (m_rewardedAdsHelper.isRVDebugMode()) {
        return std::string(KZS::UserDataService::instance()->get("rvDebugAvailable")) == "true";
    }
    return RewardedAdsService::instance()->isRewardedAdReady() == 1;
}

void NuzzlepodViewController::loadPlayOnDialog() {
    m_gamesManager.onShowPlayOnDialog(true);
    ++m_playOnCount;
    // Cleared for each offer, so that a countdown running out without a press leads to the game
    // over.
    m_skipGameOverOnce = false;
    playBackgroundMusic();
    notify("showPlayOnDialog.dialog");
    updatePlayOnPriceLabel();
    m_rewardedAdsHelper.logRewardedAdsAppearedAnalytics("showRewardedAdPlayOn", "PlayOn");
    if (KZLayer* view = getView()) {
        // The bar and the delay use the same timeout, so the bar empties as the dialog closes. The
        // tag lets playOnPressed stop the sequence before it closes the dialog by itself.
        engine::Action* countdown = engine::Sequence::create(
            engine::CallFunc::create([this] { animatePlayOnDialogProgress(); }),
            engine::DelayTime::create(static_cast<float>(m_model.getMiniGamePlayOnDialogTimeout())),
            engine::CallFunc::create([this] { closePlayOnDialog(); }));
        countdown->setTag(kPlayOnCountdownTag);
        view->runAction(countdown);
    }
    notify(shouldShowPlayOnRV() ? "showPlayOnRV" : "hidePlayOnRV");
}

void NuzzlepodViewController::updatePlayOnPriceLabel() {
    // Prices are indexed from 0 while the count starts at 1: the second offer reads index 1.
    const int index = m_playOnCount - 1;
    showRewardLabel({{m_model.getMiniGamePlayOnPrice(index), m_model.getMiniGamePlayOnCurrency(index)}},
                    "playOnPrice", "price");
}

void NuzzlepodViewController::animatePlayOnDialogProgress() {
    if (_playOnProgress)
        _playOnProgress->setPercentage(0, static_cast<float>(m_model.getMiniGamePlayOnDialogTimeout()));
}

void NuzzlepodViewController::closePlayOnDialog() { notify(gc::Notifications::ClosePlayOnDialog); }

// The dialog's closing timeline has ended. After a play-on press the game over is left to
// the play-on's result, which may come before or after this.
void NuzzlepodViewController::onPlayOnDialogClosed() {
    notifyDialogLoaded(false);
    m_gamesManager.onShowPlayOnDialog(false);
    if (!m_skipGameOverOnce) showGameOverDialog();
}

void NuzzlepodViewController::playOnPressed(engine::Node* node) {
    m_skipGameOverOnce = true;
    if (KZLayer* view = getView()) view->stopActionByTag(kPlayOnCountdownTag);
    checkPlayOnConditions(node, false);
}

void NuzzlepodViewController::checkPlayOnConditions(engine::Node* node, bool fromStore) {
    const int price = m_model.getMiniGamePlayOnPrice(m_playOnCount - 1);
    const std::string currency = m_model.getMiniGamePlayOnCurrency(m_playOnCount - 1);
    // Checked before the currency, so a first offer with a video ready costs the player nothing.
    // No result is given here on this path.
    if (shouldShowPlayOnRV()) {
        m_rewardedAdsHelper.logRewardedAdsAppearedAnalytics("showRewardedAdPlayOnRV", "PlayOn");
        m_rewardedAdsHelper.showRewardedAd(1, kRVPlayOn);
        return;
    }
    if (m_model.getCurrencyAmount(currency) < price) {
        // The player gets one visit to the store per press. With a price of 5 and 3 in hand the
        // store opens; if the amount is still below 5 when it closes, the result is a refusal.
        if (fromStore) {
            onPlayOnResult(false);
            return;
        }
        KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
            kGemsStoreClosed, this,
            [this](const std::string&, const KZS::NotificationData&) { onDialogGemsStoreClosed(); });
        launchInAppDialog(node, currency);
        return;
    }
    increaseCurrency(-price, currency);
    onPlayOnResult(true);
    logItemTransactionAnalytics("PlayOn", "none", 1, price, currency, false);
}

void NuzzlepodViewController::onDialogGemsStoreClosed() {
    // Removed before the new check, so that later closings of the store don't charge for a
    // play-on.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this, kGemsStoreClosed);
    checkPlayOnConditions(nullptr, true);
}

void NuzzlepodViewController::onPlayOnResult(bool ok) {
    if (ok)
        scheduleOnce(&NuzzlepodViewController::onPlayOnLastMiniGame, kPlayOnDelay);
    else
        showGameOverDialog();
}

void NuzzlepodViewController::onPlayOnLastMiniGame(float) {
    qxLog(kLogTrace, "QX", "onPlayOnLastMiniGame -->");
    m_miniGameResumed = true;
    stopBackgroundMusic();
    m_gamesManager.playOnMiniGame(m_overMiniGameId);
    // Cleared only after the id has been handed to the games manager, which needs it to resume the
    // game.
    m_overMiniGameId.clear();
    qxLog(kLogTrace, "QX", "onPlayOnLastMiniGame <--");
}

int NuzzlepodViewController::getPlayOnCount() const { return m_playOnCount; }

GamesManager& NuzzlepodViewController::getGamesManager() { return m_gamesManager; }
