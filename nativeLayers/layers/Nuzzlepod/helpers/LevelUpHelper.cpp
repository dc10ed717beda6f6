/*
 * Turns a "LevelUp" notification into analytics and a queued dialog. onLevelUp(data) stores the
 * level in m_reachedLevel, which the other steps read, and then either only logs or goes on to
 * onLevelUp(), which queues a dialog and starts a one-shot timer for it. When a timer fires,
 * launchLevelUpDialog() takes the oldest queued dialog, or drops the whole queue if the scene has
 * become busy meanwhile. Each queued dialog owns one retain on its tool array, released on launch
 * or on drop.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/LevelUpHelper.h"

#include "app/GlobalConstants.h"
#include "app/bridges/PopupsMgr.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Integer.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/GamesManager.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"

namespace gc = GlobalConstants;

namespace {

// The last level that is still reported: level 80 sends its events, level 81 sends none.
const int kLastReportedLevel = 80;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

}  // namespace

// The observer's lambda captures this, so the registration must not outlive the helper; the
// destructor removes it by the same target.
LevelUpHelper::LevelUpHelper(NuzzlepodViewControllerInterface& viewController, GameCharacterInterface& model,
                             GamesManager& gamesManager)
    : m_viewController(viewController), m_model(model), m_gamesManager(gamesManager) {
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        gc::Notifications::LevelUp, this,
        [this](const std::string&, const KZS::NotificationData& data) { onLevelUp(data); });
}

LevelUpHelper::~LevelUpHelper() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    // Pending timers also capture this and would call into a destroyed helper if they stayed
    // scheduled. The dialogs they were meant to open are then released.
    scheduler()->unscheduleAllForTarget(this);
    dropPendingDialogs();
}

void LevelUpHelper::onLevelUp(const KZS::NotificationData& data) {
    engine::Dictionary* payload = data.dictionary;
    auto* level =
        payload ? dynamic_cast<engine::Integer*>(payload->objectForKey("GameCharacterLevel")) : nullptr;
    // The level in the payload wins; without a payload, or with an entry that is not an Integer,
    // the model's current level is used. It is stored before the branch because the log-only path
    // needs it too.
    m_reachedLevel = level ? level->getValue() : m_model.getCurrentLevel();
    auto* logOnly =
        payload ? dynamic_cast<engine::Bool*>(payload->objectForKey("LogOnlyAnalytics")) : nullptr;
    // A log-only level-up sends the level events but queues no dialog, posts no "newLevelReached"
    // and leaves m_postponed alone.
    if (logOnly && logOnly->getValue()) {
        logLevelUpAnalytics();
    } else {
        onLevelUp();
    }
}

// Asked twice for each dialog, on the level-up and again when its timer fires, since a mini-game
// may start in between.
bool LevelUpHelper::shouldPostpone() {
    return m_gamesManager.isMiniGameRunning() || m_gamesManager.willStartMiniGame() ||
           m_viewController.isLevelUpDialogPostponed();
}

void LevelUpHelper::onLevelUp() {
    if (shouldPostpone()) {
        // Nothing is queued or logged on this path; only the flag records that a level-up was held
        // back.
        m_postponed = true;
        return;
    }
    m_postponed = false;
    m_viewController.postNotification("newLevelReached", nullptr);
    m_viewController.showMarketingPopup(qxServices::PopupsMgr::ACTION_SCENE, 4);
    // The dialog is queued before its timer is scheduled, so the timer has an entry to find. The
    // counter gives each timer its own key, starting with "launchLevelUpDialog1".
    popuplateLevelUpDialog();
    // Each level's dialog has its own timer, so close level-ups open in order.
    scheduler()->schedule([this](float dt) { launchLevelUpDialog(dt); }, this, 0, 0, kDialogDelay, false,
                          "launchLevelUpDialog" + std::to_string(++m_timerCount));
}

void LevelUpHelper::popuplateLevelUpDialog() {
    engine::Array* tools = engine::Array::create();
    for (const std::string& toolId : m_model.getUnlockedTools(m_reachedLevel)) {
        tools->addObject(HelperPosts::dictionary({{"name", toolId}}));
        logFeatureUnlockedAnalytics(toolId);
    }
    // This retain keeps the array alive until the timer fires. It is balanced by one release, in
    // launchLevelUpDialog() or dropPendingDialogs().
    tools->retain();
    // A dialog of its own per level: one shared slot would be overwritten and its list leaked.
    m_pendingDialogs.push_back(PendingDialog{m_reachedLevel, tools});
    logLevelUpAnalytics();
}

void LevelUpHelper::launchLevelUpDialog(float) {
    // An empty queue is normal here. If two levels are reached within 0.75 s and the first timer
    // finds a mini-game running, it drops both dialogs, and the second timer then has nothing to
    // open.
    if (m_pendingDialogs.empty()) return;
    if (shouldPostpone()) {
        // The next "LevelUp" rebuilds the dialog for the level reached by then.
        m_postponed = true;
        dropPendingDialogs();
        return;
    }
    // Copied and popped before any notification goes out, so the queue no longer holds this entry
    // while other code runs. The copy carries the retain with it.
    PendingDialog dialog = m_pendingDialogs.front();
    m_pendingDialogs.pop_front();
    m_viewController.postNotification(gc::Notifications::LevelUpDialog, nullptr);
    m_viewController.postNotification(
        gc::Notifications::LevelUpCharacterState + std::to_string(m_model.getVisualState()), nullptr);
    m_viewController.launchLevelUpDialog(dialog.unlockedTools);
    // Gives up the queue's retain, so the array must not be used below this line.
    dialog.unlockedTools->release();
    const int coins = m_model.getLevelReward("Coins");
    const int gems = m_model.getLevelReward("Gems");
    // The reward notification needs at least one coin or gem, while the info below is posted in
    // any case, with "0" for a missing reward.
    if (coins >= 1 || gems >= 1) m_viewController.postNotification("levelUpReward", nullptr);
    m_viewController.postNotification(gc::Notifications::LevelUpInfo,
                                      HelperPosts::dictionary({{"level", std::to_string(dialog.level)},
                                                               {"ageDescription", m_model.getAgeString()},
                                                               {"coinsReward", std::to_string(coins)},
                                                               {"gemsReward", std::to_string(gems)}}));
}

void LevelUpHelper::dropPendingDialogs() {
    for (PendingDialog& dialog : m_pendingDialogs) dialog.unlockedTools->release();
    // The released pointers must leave the queue at once, or a later launch or drop would release
    // them again.
    m_pendingDialogs.clear();
}

bool LevelUpHelper::isLevelUpDialogPostponed() const { return m_postponed; }
// The flag is a record for callers: shouldPostpone() does not read it, so setting it here neither
// holds back nor opens a dialog.
void LevelUpHelper::setIsLevelUpDialogPostponed(bool postponed) { m_postponed = postponed; }

void LevelUpHelper::logLevelUpAnalytics() {
    if (m_reachedLevel > kLastReportedLevel) return;
    const std::string level = std::to_string(m_reachedLevel);
    m_viewController.postNotification(
        gc::Notifications::LogAnalyticsEvent,
        HelperPosts::dictionary({{"eventName", "Level_Reached"}, {"Level_Number", level}}));
    // The level is also part of this event's name, so level 7 is sent as "Level_Reached 7" beside
    // the general "Level_Reached" above.
    m_viewController.postNotification(
        gc::Notifications::LogAnalyticsEvent,
        HelperPosts::dictionary(
            {{"eventName", "Level_Reached " + level},
             {"Total_Play_Time_For_Level ", std::to_string(m_model.getTotalPlayTime() / 60)},
             {"Currency_Amount", std::to_string(m_model.getCurrencyAmount("Coins"))}}));
    if (!m_model.isDeltaDnaActive()) return;
    m_viewController.postNotification(
        gc::Notifications::LogComplexAnalyticsEvent,
        HelperPosts::dictionary({{"eventName", "levelUp"},
                                 {"levelUpName", level},
                                 {"virtualCurrencyAmount", std::to_string(m_model.getLevelReward("Gems"))},
                                 {"virtualCurrencyName", "Gems"}}));
}

void LevelUpHelper::logFeatureUnlockedAnalytics(const std::string& toolId) {
    if (!m_model.isDeltaDnaActive()) return;
    std::string category = m_model.getToolCategory(toolId);
    // A tool without a category is still reported, with "none" as its type.
    if (category.empty()) category = "none";
    m_viewController.postNotification(
        gc::Notifications::LogComplexAnalyticsEvent,
        HelperPosts::dictionary(
            {{"eventName", "featureUnlocked"}, {"featureName", toolId}, {"featureType", category}}));
}
