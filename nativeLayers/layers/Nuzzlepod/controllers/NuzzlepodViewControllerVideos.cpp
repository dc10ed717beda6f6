/*
 * Carries the pet scene's rewarded videos from the press of a button to the paid prize. A press
 * stores its source in m_rvClickSource; after a short delay that source decides which dialog
 * closes and which prize goes with the video, and grantRVPrize later reads it again for the label
 * and the analytics. Tool and mission videos take a path of their own, where the result handler
 * schedules the grant. The rest switches video buttons between their ready and not-ready forms,
 * and holds the scene's actions while the tester's dialog is open.
 */
#include <algorithm>

#include "app/GlobalConstants.h"
#include "app/bridges/LocationMgrHandler.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RVClient.h"
#include "nodes/GiftNode.h"
#include "nodes/HelperUtils.h"

namespace gc = GlobalConstants;

namespace {

// Seconds. The same wait is used between a press and its video and between a rewarded result and
// the tool or mission skip it earns.
const float kVideoDelay = 0.5f;
// The least number of coins in one portion when a prize is paid as influences; only the last
// portion may be smaller.
const int kMinimumChunk = 5;

// A node without dynamic properties, or without this one, gives an empty string, so a search for a
// non-empty value passes over it.
std::string propertyOf(engine::Node* node, const std::string& name) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties && properties->hasProperty(name) ? properties->getStringProperty(name) : std::string();
}

// Looks at direct children only and returns the first match. A null parent is accepted, so callers
// can pass a holder that is not there.
engine::Node* childWithProperty(engine::Node* parent, const std::string& name, const std::string& value) {
    if (!parent) return nullptr;
    for (engine::Node* child : parent->getChildren()) {
        if (propertyOf(child, name) == value) return child;
    }
    return nullptr;
}

// Only the actions hold: timers, touch listeners and particles go on under the tester's dialog.
void pauseActionsIncludingChildren(engine::Node* node, bool pause) {
    // The node is dereferenced at once and must not be null; videoPausedNodes filters its list for
    // this reason.
    engine::ActionManager* actions = node->getActionManager();
    if (pause)
        actions->pauseTarget(node);
    else
        actions->resumeTarget(node);
    for (engine::Node* child : node->getChildren()) pauseActionsIncludingChildren(child, pause);
}

}  // namespace

// Rewarded videos

bool NuzzlepodViewController::isRewardedAdReady() { return m_rewardedAdsHelper.isRewardedAdsReady(); }

RewardedAdsHelper& NuzzlepodViewController::getRewardedAdsHelper() { return m_rewardedAdsHelper; }

// The button may still be on show when no video is ready any more; such a press only puts the
// buttons into their not-ready form.
void NuzzlepodViewController::showRewardedAdPressed(engine::Node* node) {
    if (!isRewardedAdReady()) {
        updateRewardedAdsButton(false);
        return;
    }
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    // Must be set before the delayed step, which reads it. A node without a "uniqueId" counts as
    // "Unknown", which matches no location and so leads to the fixed prize.
    m_rvClickSource = properties && properties->hasProperty("uniqueId")
                          ? properties->getStringProperty("uniqueId")
                          : std::string("Unknown");
    m_rewardedAdsHelper.logRewardedAdsClickedAnalytics(m_rvClickSource);
    scheduleOnce(&NuzzlepodViewController::delayedShowRewardedAd, kVideoDelay);
}

void NuzzlepodViewController::delayedShowRewardedAd(float) {
    // Called once and its result kept, because the call also closes dialogs and grants gems. A
    // result of 0 means the source has no prize of its own, and the model's ad reward is offered
    // as a fixed prize.
    const int prize = rewardedAdsLocationActions();
    if (prize != 0)
        m_rewardedAdsHelper.showRewardedAd(prize, kRVDoublePrize);
    else
        m_rewardedAdsHelper.showRewardedAd(m_model.getAdReward(), kRVFixedPrize);
}

// Does the work tied to the place of the press and returns the coins the video will pay. Closing
// the dialog happens here, before the video is shown, and not when the prize arrives.
int NuzzlepodViewController::rewardedAdsLocationActions() {
    if (m_rvClickSource == "showRewardedAdDailyTasks") {
        // Read before grantDailyTasksReward marks the award as collected, so the coin amount
        // cannot depend on that change.
        const int prize = m_model.getDailyTasksReward("Coins");
        grantDailyTasksReward();
        return prize;
    }
    if (m_rvClickSource == "showRewardedAdDailyBonus") {
        if (hasAnimation("bonusDialogClose")) {
            // Set before the closing animation starts, so code that runs during the closing
            // already sees that the video takes care of the coins.
            m_bonusCoinsPaid = true;
            runAnimation("bonusDialogClose", nullptr, false);
        }
        return m_model.getBonusForDay(m_model.getDailyBonusDay(), "Coins");
    }
    if (m_rvClickSource == "showRewardedAdGift") {
        // The gift is pressed only while its dialog is among the open ones, but its prize is
        // returned whenever there is a gift node.
        if (_giftNode && childWithProperty(_dialogs, "name", "giftDialog")) _giftNode->prizeGiftPressed();
        if (hasAnimation("giftDialogClose")) runAnimation("giftDialogClose", nullptr, false);
        return _giftNode ? _giftNode->getPrize() : 0;
    }
    if (m_rvClickSource == "showRewardedAdMiniGameOver") {
        // Without the game-over dialog or a running mini-game nothing is consumed, and the 0 makes
        // the caller fall back to the fixed prize.
        if (!hasAnimation("closeMiniGameOverDialog") || !m_gamesManager.isMiniGameRunning()) return 0;
        runAnimation("closeMiniGameOverDialog", nullptr, false);
        onClosingGameOverPopup(false);
        // The whole-number score is copied before the field is cleared, since both the consumption
        // and the coin calculation below need it. A score of 41.7 counts as 41.
        const int score = static_cast<int>(m_miniGameScore);
        m_miniGameScore = 0;
        consumeMiniGame(m_analyticsMiniGameId, score);
        return miniGameCoins(m_analyticsMiniGameId, static_cast<float>(score));
    }
    return 0;
}

// Pays the coins of a watched video, shows them on a label and logs them. An amount of 0 does
// nothing, and -1 only posts "doublePlimboBox", with no coins, label or log entry.
void NuzzlepodViewController::grantRVPrize(int amount, bool incentivized, bool asInfluences) {
    if (amount == 0) return;
    if (amount == -1) {
        notify("doublePlimboBox");
        return;
    }
    RewardList rewards{{amount, "Coins"}};
    // Gems added here appear on the label only; the payment below covers just the coins in amount.
    addRewardToShowAfterRV(rewards, m_rvClickSource);
    showRewardLabel(rewards, gc::Notifications::AwardRewardClaimed, "reward");
    if (asInfluences) {
        // Splits the prize into about ten portions, but none below five coins except the last. 100
        // gives ten of 10; 57 gives a chunk of 5, so eleven of 5 and a last one of 2, which
        // std::min keeps from overpaying.
        const int chunk = std::max(kMinimumChunk, amount / 10);
        for (int left = amount; left > 0; left -= chunk) {
            m_model.generateCurrency("RewardedAds", std::min(chunk, left), ConsumeDeferred, "Coins");
        }
    } else {
        m_model.increaseCurrency(amount, "Coins");
        updateCurrency("Coins");
    }
    // Stays "N/A" in the log unless the video came from the end of a mini-game.
    std::string missionName = "N/A";
    const bool ready = isRewardedAdReady();
    if (m_rvClickSource == "showRewardedAdMiniGameOver") {
        logMiniGameOverAnalytics(amount);
        missionName = m_analyticsMiniGameId;
    } else if (m_rvClickSource == "showRewardedAdDailyBonus") {
        logBonusCollectedAnalytics(amount, "Coins", true, ready, "DailyBonus");
    } else if (m_rvClickSource == "showRewardedAdGift") {
        logBonusCollectedAnalytics(amount, "Coins", true, ready, "Gift");
    } else if (m_rvClickSource == "showRewardedAdDailyTasks") {
        logBonusCollectedAnalytics(amount, "Coins", true, ready, "DailyTasks");
    }
    m_rewardedAdsHelper.logRewardedAdsGrantedAnalytics(amount, incentivized, m_rvClickSource, missionName);
}

void NuzzlepodViewController::addRewardToShowAfterRV(RewardList& rewards, const std::string& location) {
    // The location is matched by a part of its name, so "showRewardedAdDailyTasks" falls under
    // "DailyTasks". A gem amount of 0 may be added; showRewardLabel leaves it out.
    if (location.find("DailyTasks") != std::string::npos) {
        rewards.emplace_back(m_model.getDailyTasksReward("Gems"), "Gems");
    } else if (location.find("DailyBonus") != std::string::npos) {
        rewards.emplace_back(m_model.getBonusForDay(m_model.getDailyBonusDay(), "Gems"), "Gems");
    }
}

void NuzzlepodViewController::showRewardLabel(const RewardList& rewards, const std::string& notification,
                                              const std::string& key) {
    // Joins the rewards into one text with a line for each positive amount, followed by its
    // currency sign. The line break goes in front of later entries only, so a skipped reward
    // leaves no blank line.
    std::string text;
    for (const auto& [amount, currency] : rewards) {
        if (amount <= 0) continue;
        if (!text.empty()) text += "\n";
        text += HelperUtils::intToStr(amount, "0") + getCurrencySignChar(currency);
    }
    notify(notification, HelperPosts::dictionary({{key.c_str(), text}}));
}

// Pays a prize that RVClient still holds, as influences and not incentivized, and tells the caller
// whether there was one. Negative values stop here, so the special -1 of grantRVPrize cannot come
// this way.
bool NuzzlepodViewController::syncRvPrize() {
    const int pending = RVClient::getRvPrize();
    if (pending <= 0) return false;
    grantRVPrize(pending, false, true);
    RVClient::resetRvPrize();
    return true;
}

// Tool and mission videos

void NuzzlepodViewController::playToolRewardedAd(const std::string& toolId) {
    if (!isRewardedAdReady()) return;
    notify("RVPressed");
    // Scheduled steps receive only the elapsed time, so the tool's id travels in this field until
    // obtainWithRV reads it after the video.
    m_rvToolId = toolId;
    scheduleOnce(&NuzzlepodViewController::delayedPlayToolRewardedAd, kVideoDelay);
}

void NuzzlepodViewController::delayedPlayToolRewardedAd(float) {
    m_rewardedAdsHelper.logRewardedAdsAppearedAnalytics("showRewardedAdToolRV", "ToolRV");
    m_rewardedAdsHelper.showRewardedAd(1, kRVTool);
}

void NuzzlepodViewController::onToolRVResult(bool rewarded) {
    if (rewarded) scheduleOnce(&NuzzlepodViewController::obtainWithRV, kVideoDelay);
}

void NuzzlepodViewController::obtainWithRV(float) {
    notify(m_rvToolId + ".rewarded");
    // The model receives the tool before the mission, market, currency and overlay updates below,
    // so they work from the new state.
    m_model.obtainTool(m_rvToolId, 0);
    notifyMissionUpdate(m_rvToolId);
    logItemClickedAnalytics("Market_Item_Clicked - Buy", m_rvToolId, true);
    notify(gc::Notifications::BuildMarketItemsUpdateOnly);
    updateCurrency();
    updateOverlay(m_rvToolId);
}

void NuzzlepodViewController::playMissionRewardedAd() {
    // Unlike a press on the video button, a request without a ready video ends here without
    // touching any button.
    if (isRewardedAdReady())
        scheduleOnce(&NuzzlepodViewController::delayedPlayMissionRewardedAd, kVideoDelay);
}

void NuzzlepodViewController::delayedPlayMissionRewardedAd(float) {
    m_rewardedAdsHelper.showRewardedAd(1, kRVMission);
}

void NuzzlepodViewController::onMissionRVResult(bool rewarded) {
    if (rewarded) scheduleOnce(&NuzzlepodViewController::onSkipMissionWithRV, kVideoDelay);
}

void NuzzlepodViewController::onSkipMissionWithRV(float) { m_dailyMissionHelper.onSkipMissionWithRV(); }

// The daily tasks' gems; their coins come by the tasks' own dialog or its video.
void NuzzlepodViewController::grantDailyTasksReward() {
    // Read once, before the award is marked as collected, so the credited and the logged amounts
    // agree.
    const int gems = m_model.getDailyTasksReward("Gems");
    m_model.generateCurrency("dailyTasksGems", gems, ConsumeDeferred, "Gems");
    m_dailyTasksHelper.setAwardCollected();
    logBonusCollectedAnalytics(gems, "Gems", false, m_rewardedAdsHelper.isRewardedAdsSeen(), "DailyTasks");
}

// Video buttons

void NuzzlepodViewController::updateRewardedAdsLabel() {
    notify("updateRewardedAdsLabel",
           HelperPosts::dictionary(
               {{"reward", "+" + HelperUtils::intToStr(m_model.getAdReward(), "0")},
                {"currency", HelperUtils::intToStr(m_model.getCurrencyAmount("Coins"), "0")}}));
}

void NuzzlepodViewController::updateRewardedAdsButton(bool ready) {
    if (engine::Node* show = childWithProperty(_rewardedAdsButton, "toolId", "showRewardedAd"))
        show->setVisible(ready);
    if (engine::Node* soon = childWithProperty(_rewardedAdsButton, "toolId", "comingSoon"))
        soon->setVisible(!ready);
    // Reported on each call with ready true, not only when the button changes from hidden to
    // shown.
    if (ready) m_rewardedAdsHelper.logRewardedAdsAppearedAnalytics("showRewardedAdPlayground", "FixedPrize");
    updateRewardedAdsLabel();
    updateDialogRewardedAdsButton("InAppStore", ready, false);
    updateDialogRewardedAdsButton("home", ready, false);
    updateDialogRewardedAdsButton("goPlay", ready, false);
    updateDialogRewardedAdsButton("market", ready, true);
}

// Does nothing unless the named dialog is open. For "market" it posts "marketWithAd" or
// "marketWithoutAd", and only the ready case logs an appearance.
void NuzzlepodViewController::updateDialogRewardedAdsButton(const std::string& dialog, bool ready,
                                                            bool refreshLabel) {
    if (!childWithProperty(_dialogs, "name", dialog)) return;
    if (!ready) {
        notify(dialog + "WithoutAd");
        return;
    }
    if (refreshLabel) updateRewardedAdsLabel();
    m_rewardedAdsHelper.logRewardedAdsAppearedAnalytics("showRewardedAd" + dialog, "DoublePrize");
    notify(dialog + "WithAd");
}

// The tester's video dialog

void NuzzlepodViewController::debugRVPause(const KZS::NotificationData&) {
    for (engine::Node* node : videoPausedNodes()) pauseActionsIncludingChildren(node, true);
    adDebugShow();
}

void NuzzlepodViewController::debugRVResume(const KZS::NotificationData&) {
    for (engine::Node* node : videoPausedNodes()) pauseActionsIncludingChildren(node, false);
    adDebugClose();
}

// Collects the scene's holders that exist at the moment of the call, so pausing works on a scene
// where some are absent.
std::vector<engine::Node*> NuzzlepodViewController::videoPausedNodes() const {
    std::vector<engine::Node*> nodes;
    for (engine::Node* node : {_background, _foreground, _dialogs, _character, _tools}) {
        if (node) nodes.push_back(node);
    }
    return nodes;
}

void NuzzlepodViewController::adDebugShow() { qxServices::LocationMgrHandler::instance()->adDebugShow(); }

// The tester's popup is off the screen: a mini-game start that waited for it goes on.
void NuzzlepodViewController::adDebugClose() {
    qxServices::LocationMgrHandler* handler = qxServices::LocationMgrHandler::instance();
    handler->adDebugClose();
    handler->setLocationInView(false);
    if (!m_miniGameStartPending) return;
    // Cleared before the start, so closing the popup a second time does not start the mini-game
    // again.
    m_miniGameStartPending = false;
    startMiniGameDelayed(0);
}

void NuzzlepodViewController::adDebugLayerLoaded(engine::Node*) {
    // The counterpart of the false set in adDebugClose: the location counts as in view from the
    // loading of the layer until the popup closes.
    qxServices::LocationMgrHandler::instance()->setLocationInView(true);
}

void NuzzlepodViewController::RVDebugMenuLayerLoaded(engine::Node*) {}
