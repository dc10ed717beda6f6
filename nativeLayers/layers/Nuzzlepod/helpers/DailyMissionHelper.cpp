/*
 * Runs the set of daily missions: it loads or renews the set, drives the state of its button,
 * animates the progress bars and releases the award once the whole set is complete. Notifications,
 * presses and skips come in, the model holds the lasting state, and the view finds nodes and
 * passes notifications on. Missions are named "mission1" upwards without gaps, so a stored count
 * is enough to rebuild the list. For each bar the model keeps the real counter and the one last
 * shown; the gap between them sets the length of the animation. Animations therefore have to be
 * started before the shown counter is brought up to date.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/DailyMissionHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"

namespace gc = GlobalConstants;

namespace {

const float kBarDelay = 0.5f;
const float kGlobalBarStagger = 0.1f;

KZProgressBar* progressChild(engine::Node* node) {
    return node ? dynamic_cast<KZProgressBar*>(
                      KZLayer::getChildByProperty(node, "missionProgressId", "progressId"))
                : nullptr;
}

void runLater(engine::Node* node, float delay, std::function<void()> step) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::CallFunc::create(std::move(step))));
}

}  // namespace

const char* const DailyMissionHelper::kButton = "dailyTasksButton";
const char* const DailyMissionHelper::kGlobalMission = "globalMission";
const char* const DailyMissionHelper::kMissionNumber = "DailyMissionNumber";

DailyMissionHelper::DailyMissionHelper(NuzzlepodViewControllerInterface& view, GameCharacterInterface& model)
    : MissionStackHelper(view, model) {
    observe("dailyTasksButton.enter", &DailyMissionHelper::startDailyMissionIcon);
    observe("dailyTasksButton.finishCounting", &DailyMissionHelper::dailyMissionTimerFinished);
    observe("dailymissions.updateIcon", &DailyMissionHelper::updateIcon);
    observe("closeMissionDialog", &DailyMissionHelper::onCloseDialog);
}

// Observers and scheduled steps hold a raw pointer to this helper, so neither may outlive it.
DailyMissionHelper::~DailyMissionHelper() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(static_cast<engine::Ref*>(this));
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void DailyMissionHelper::observe(const char* name, void (DailyMissionHelper::*handler)()) {
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        name, static_cast<engine::Ref*>(this),
        [this, handler](const std::string&, const KZS::NotificationData&) { (this->*handler)(); });
}

// Runs the step once after the delay. The two keys keep a pending icon refresh and a pending label
// refresh apart, so both can wait on the same target.
void DailyMissionHelper::runOnView(float delay, void (DailyMissionHelper::*step)()) {
    const std::string key = step == &DailyMissionHelper::updateIcon ? "icon" : "labels";
    engine::Director::getInstance()->getScheduler()->schedule(
        [this, step](float) { (this->*step)(); }, static_cast<engine::Ref*>(this), delay, 0, 0, false, key);
}

// Set and counters

int DailyMissionHelper::getNumberOfCurrentMissions() const {
    // Missing or non-numeric text reads as 0, and a negative number is raised to 0, so the loops
    // over the missions simply do not run.
    return std::max(0, std::atoi(m_model.loadData(kMissionNumber).c_str()));
}

void DailyMissionHelper::setNumberOfCurrentMissions(int count) {
    m_model.setData(kMissionNumber, std::to_string(count));
}

// Ids the model no longer holds are left out of the count, so such a set cannot count as complete.
int DailyMissionHelper::getNumberOfCompletedMissions() const {
    return static_cast<int>(std::count_if(
        m_missionIds.begin(), m_missionIds.end(),
        [this](const std::string& id) { return m_model.hasMission(id) && isMissionCompleted(id); }));
}

// An empty set is not complete, although its two counts would match at 0.
bool DailyMissionHelper::checkDailyMissionCompleted() const {
    return !m_missionIds.empty() && getNumberOfCompletedMissions() == getNumberOfMissions();
}

// An empty set counts as collected, because it has no award left to give.
bool DailyMissionHelper::isAwardCollected() const {
    return m_missionIds.empty() || m_model.isDailyMissionAwardCollected();
}

bool DailyMissionHelper::isViewActive() const { return m_view.getView() != nullptr; }

int DailyMissionHelper::getMissionToolCount() const { return m_model.getToolCount(kButton); }

int DailyMissionHelper::getNumberOfMissionsPerLevel() const { return m_model.getNumberOfMissionPerLevel(); }

void DailyMissionHelper::createMission(const std::string& id) { m_model.createMission(id); }

// Stored missions take precedence. New ones are made only when none were stored and the tool count
// is not zero.
void DailyMissionHelper::init() {
    if (!shouldUpdateMissions()) return;
    loadCurrentMissions();
    if (m_missionIds.empty() && getMissionToolCount() != 0) createMissions();
}

void DailyMissionHelper::loadCurrentMissions() {
    m_missionIds.clear();
    // A stored count of 3 gives mission1, mission2 and mission3. Missions the model already holds
    // are not created again.
    for (int index = 1; index <= getNumberOfCurrentMissions(); ++index) {
        const std::string id = "mission" + std::to_string(index);
        if (!m_model.hasMission(id)) m_model.createMission(id);
        m_missionIds.push_back(id);
    }
}

// Replaces the whole set. The old missions are deleted by the stored count, so this has to happen
// before that count is overwritten further down. With a tool count of 0 the new set stays empty
// and 0 is stored.
void DailyMissionHelper::createMissions() {
    for (int index = 1; index <= getNumberOfCurrentMissions(); ++index) {
        m_model.deleteMission("mission" + std::to_string(index));
    }
    m_model.deleteMission(kGlobalMission);
    m_missionIds.clear();
    m_model.setDailyMissionAwardCollected(false);
    if (getMissionToolCount() != 0) {
        m_model.shuffleMissions();
        for (int index = 1; index <= getNumberOfMissionsPerLevel(); ++index) {
            const std::string id = "mission" + std::to_string(index);
            m_model.createMission(id);
            // Stops at the first mission the model could not create. This keeps the ids free of
            // gaps, as loadCurrentMissions needs: if mission3 fails, the set is mission1 and
            // mission2 and the stored count is 2.
            if (!m_model.hasMission(id)) break;
            m_missionIds.push_back(id);
        }
    }
    for (KZProgressBar* bar : getProgressBars(kGlobalMission)) bar->setPercentage(0, 0);
    // Both global counters return to 0 together, so the next refresh finds no difference to
    // animate.
    m_model.setMissionCounter(kGlobalMission, 0);
    m_model.setMissionProgressCounter(kGlobalMission, 0);
    setNumberOfCurrentMissions(getNumberOfMissions());
    m_model.saveCloudInstance();
    m_model.clearMissionsCache();
    // Told last, when the new set has been stored and the cache cleared.
    m_view.onNewDailyMissions();
}

void DailyMissionHelper::dailyMissionTimerFinished() {
    if (!shouldUpdateMissions()) return;
    createMissions();
    updateIcon();
}

// Button states

void DailyMissionHelper::updateIconWithParam(int multiplier, bool awardJustCollected) {
    const std::string button = kButton;
    if (m_missionIds.empty()) {
        m_view.postNotification(button + ".updateState", nullptr);
        return;
    }
    if (!isViewActive()) return;
    setDailyMisisonLabels();
    const bool completed = checkDailyMissionCompleted();
    if (completed && !m_model.isDailyMissionAwardCollected()) {
        if (m_iconState == kIconAwardWaiting) return;
        m_view.postNotification("DailyMissionAwardNotCollected", nullptr);
        m_iconState = kIconAwardWaiting;
        // An open dialog already shows the missions, so it is not requested again.
        if (!m_dialogOpen) m_view.postNotification("DailyMission.dialog", nullptr);
        postCompletedNotCollectedAnalytics();
    } else if (completed) {
        if (m_iconState == kIconAwardCollected) return;
        // Paid by the collecting press only: a later refresh of the button pays no second award.
        if (awardJustCollected) m_model.consumeTool(kButton, ConsumeNeedImmediateXpDeferred, 1);
        m_view.postNotification(button + ".updateState", nullptr);
        m_view.postNotification("DailyMissionAwardCollected", nullptr);
        m_iconState = kIconAwardCollected;
        if (awardJustCollected)
            m_view.logBonusCollectedAnalytics(multiplier, "Gift", true, multiplier > 1, "MissionCompleted");
    } else if (m_iconState != kIconStart) {
        m_view.postNotification("DailyMissionStartState", nullptr);
        m_iconState = kIconStart;
        postStartStateAnalytics();
    }
}

// Also refreshes the global bars when the missions are not due for an update. Without a view it
// does nothing.
void DailyMissionHelper::startDailyMissionIcon() {
    if (!isViewActive()) return;
    if (shouldUpdateMissions()) {
        m_view.postNotification("ShowDailyMissionIcon", nullptr);
        setStartState();
    }
    updateGlobalProgressBar();
}

void DailyMissionHelper::setStartState() {
    // Forgetting the last announced state makes the next refresh post again, even if the set has
    // not changed since.
    m_iconState = kIconNone;
    if (m_missionIds.empty())
        m_view.postNotification(std::string(kButton) + ".updateState", nullptr);
    else
        updateIcon();
}

void DailyMissionHelper::rewardMissionPressed(engine::Node*, int multiplier) {
    if (!takeTouchLock()) return;
    if (!checkDailyMissionCompleted() || m_model.isDailyMissionAwardCollected()) return;
    // The flag comes before the refresh, because updateIconWithParam reads it to choose the
    // collected branch, where one unit of the button's tool is consumed. A second press then stops
    // at the check above.
    m_model.setDailyMissionAwardCollected(true);
    updateIconWithParam(multiplier, true);
}

// Dialog

void DailyMissionHelper::setDialogOpen(bool open) {
    m_dialogOpen = open;
    if (!open) m_dialogNode = nullptr;
}

void DailyMissionHelper::onCloseDialog() {
    m_dialogNode = nullptr;
    m_dialogOpen = false;
}

void DailyMissionHelper::updateMissionsStateOnDialog(engine::Node* scrollView) {
    // Kept for the skip handlers, which get no scroll view of their own and rebuild the tab
    // animation on this node.
    m_dialogNode = scrollView;
    updateAllStates(scrollView);
}

void DailyMissionHelper::updateAllStates(engine::Node* scrollView) {
    updateMissionsState();
    setDailyMisisonLabels();
    updateDialogState(scrollView);
    updateProgressBarState();
    updateFinishState();
}

// Shows completed missions against the size of the set, for example "2 / 3".
void DailyMissionHelper::setDailyMisisonLabels() {
    const std::string text =
        std::to_string(getNumberOfCompletedMissions()) + " / " + std::to_string(getNumberOfMissions());
    KZLayer::notify("updateDailyMissionProgressLabel",
                    HelperPosts::dictionary({{"updateDailyMisionProgressProperty", text}}));
}

// Does nothing while the mission has no card on screen. The second notification takes its name
// from the mission's scene, so the card can react differently for each scene.
void DailyMissionHelper::postUpdateNotifications(engine::Dictionary* labels, const std::string& id) {
    engine::Node* card = m_view.getMissionNodeByProperty(id);
    if (!card) return;
    notifySpecificNode(card, "missionProgress", labels);
    notifySpecificNode(card, "mission" + m_model.getMissionScene(id), nullptr);
    if (isMissionCompleted(id)) notifySpecificNode(card, "missionCompleted", nullptr);
}

// Reaches only children of the node that carry a property named "on" plus the notification, so
// "missionCompleted" goes to nodes with "onmissionCompleted".
void DailyMissionHelper::notifySpecificNode(engine::Node* node, const std::string& name,
                                            engine::Dictionary* payload) {
    // The payload is copied because the id is written into it, and the caller's dictionary must
    // not change.
    engine::Dictionary* data = payload ? payload->copy() : engine::Dictionary::create();
    data->setString(name, "notificationId");
    engine::Array* receivers = KZLayer::getChildrenWithProperty(node, "on" + name);
    if (!receivers) return;
    KZS::NotificationData notification;
    notification.dictionary = data;
    for (std::size_t index = 0; index < receivers->count(); ++index) {
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, notification,
                                                                  receivers->objectAtIndex(index));
    }
}

void DailyMissionHelper::updateDialogState(engine::Node* node) { animateMissionTab(node); }

void DailyMissionHelper::animateMissionTab(engine::Node* node) {
    if (!node) return;
    // Clears the loop started by an earlier call, as two loops would switch the tabs twice. It
    // also stops other actions running on this node.
    node->stopAllActions();
    std::vector<engine::FiniteTimeAction*> actions{engine::DelayTime::create(1.0f)};
    // Open missions with a card take turns: with three cards and one mission completed, each round
    // animates two. The selection is fixed when the loop is built, so a completion shows up only
    // after this method runs again.
    for (const std::string& id : m_missionIds) {
        engine::Node* card = m_view.getMissionNodeByProperty(id);
        if (!card || isMissionCompleted(id)) continue;
        actions.push_back(engine::DelayTime::create(m_model.getTabSwitchDelay()));
        actions.push_back(engine::createAutoreleased<engine::CallFunc>(
            [card] { notifySpecificNode(card, "animateMissionTab", nullptr); }, card));
    }
    actions.push_back(engine::DelayTime::create(m_model.getTabEndDelay()));
    node->runAction(engine::RepeatForever::create(engine::Sequence::createWithActions(actions)));
}

// Bars

// With no missions the global share is 0, not a division by zero.
float DailyMissionHelper::currentPercent(const std::string& id) const {
    if (id == kGlobalMission) {
        return m_missionIds.empty() ? 0 : 100.0f * getNumberOfCompletedMissions() / getNumberOfMissions();
    }
    return percentOf(m_model.getMissionCounter(id), m_model.getMissionCounterTarget(id));
}

// The share the bar last displayed, worked out from the stored progress counter. It is the
// starting point of the next animation.
float DailyMissionHelper::shownPercent(const std::string& id) const {
    const int shown = m_model.getMissionProgressCounter(id);
    if (id == kGlobalMission) return m_missionIds.empty() ? 0 : 100.0f * shown / getNumberOfMissions();
    return percentOf(shown, m_model.getMissionCounterTarget(id));
}

// A full bar takes one second, so moving from 25 to 75 percent takes 0.5 seconds. The absolute
// value gives a falling bar a positive time as well.
float DailyMissionHelper::getTimeForProgress(const std::string& id) const {
    return std::fabs(currentPercent(id) - shownPercent(id)) / 100.0f;
}

// An item may appear in several places. Nodes without a progress bar are passed over, so the
// result can be empty.
std::vector<KZProgressBar*> DailyMissionHelper::getProgressBars(const std::string& id) const {
    std::vector<KZProgressBar*> bars;
    for (engine::Node* node : m_view.getItemNodesById(id, "mission")) {
        if (KZProgressBar* bar = progressChild(node)) bars.push_back(bar);
    }
    return bars;
}

KZProgressBar* DailyMissionHelper::getProgressBar(const std::string& id) const {
    return progressChild(m_view.getMissionNodeByProperty(id));
}

// The longest fill still outstanding among the global bar and the missions whose card has a bar.
// It is 0 once the shown counters have caught up.
float DailyMissionHelper::getTimeForUnlock() const {
    float longest = getTimeForProgress(kGlobalMission);
    for (const std::string& id : m_missionIds) {
        if (getProgressBar(id)) longest = std::max(longest, getTimeForProgress(id));
    }
    return longest;
}

// Puts the bar at its old share at once and fills it to the new one after the delay. The target
// and the time are worked out now and captured, because callers update the shown counter right
// afterwards and a later reading would find no difference.
void DailyMissionHelper::animateBar(KZProgressBar* bar, const std::string& id, float delay) {
    const float to = currentPercent(id);
    const float time = getTimeForProgress(id);
    bar->setPercentage(shownPercent(id), 0);
    runLater(bar, delay, [bar, to, time] { bar->setPercentage(to, time); });
}

void DailyMissionHelper::updateSpecificProgressBar(const std::string& id) {
    KZProgressBar* bar = getProgressBar(id);
    if (!bar) return;
    // Read before the shown counter is updated below, which would turn the time into 0.
    const float time = getTimeForProgress(id);
    animateBar(bar, id, kBarDelay);
    const int counter = m_model.getMissionCounter(id);
    if (counter != m_model.getMissionProgressCounter(id)) m_model.setMissionProgressCounter(id, counter);
    if (!isMissionCompleted(id)) return;
    // The bar above was found under this same card, so the card is not tested for null here.
    engine::Node* card = m_view.getMissionNodeByProperty(id);
    // With nothing left to fill, the finish is announced at once and without the completion sound.
    if (time <= 0) {
        notifySpecificNode(card, "missionProgressFinish", nullptr);
        return;
    }
    // Waits out the bar's own delay and its fill: a move from 50 to 100 percent ends after 0.5 +
    // 0.5 = 1 second.
    runLater(card, time + kBarDelay, [card] {
        notifySpecificNode(card, "missionProgressFinish", nullptr);
        notifySpecificNode(card, "missionCompletedSound", nullptr);
    });
}

void DailyMissionHelper::updateGlobalProgressBar() {
    std::vector<KZProgressBar*> bars = getProgressBars(kGlobalMission);
    // The last bar found starts first and the others follow 0.1 seconds apart, so three bars start
    // after 0.5, 0.6 and 0.7 seconds.
    std::reverse(bars.begin(), bars.end());
    for (std::size_t index = 0; index < bars.size(); ++index) {
        animateBar(bars[index], kGlobalMission, kBarDelay + kGlobalBarStagger * static_cast<float>(index));
    }
    // Stored after the loop, so that all global bars start from the same old share.
    const int completed = getNumberOfCompletedMissions();
    if (completed != m_model.getMissionProgressCounter(kGlobalMission)) {
        m_model.setMissionProgressCounter(kGlobalMission, completed);
    }
}

void DailyMissionHelper::updateProgressBarState() {
    for (const std::string& id : m_missionIds) updateSpecificProgressBar(id);
    updateGlobalProgressBar();
}

// Completion and award

void DailyMissionHelper::completeMissionUpdate(bool fromRecount) {
    bool newlyCompleted = false;
    for (const std::string& id : m_missionIds) {
        if (!holdsMission(id) || !isMissionCompleted(id) || m_model.isMissionCompletitionPerformed(id))
            continue;
        m_model.setMissionCompletitionPerformed(id, true);
        logCompletion(id);
        newlyCompleted = true;
    }
    if (!newlyCompleted) return;
    // Measured before updateGlobalProgressBar can store the new counter, so the delayed refresh
    // still allows for the global bar's fill.
    const float later = getTimeForUnlock() + kBarDelay;
    if (checkDailyMissionCompleted()) {
        updateFinishState();
        runOnView(later, &DailyMissionHelper::updateIcon);
    } else {
        runOnView(later, &DailyMissionHelper::setDailyMisisonLabels);
    }
    m_view.postNotification("MissionTaskCompleted", nullptr);
    // updateStatesOnSkip passes true, having already refreshed the global bars itself.
    if (!fromRecount) updateGlobalProgressBar();
}

void DailyMissionHelper::updateFinishState() {
    if (!checkDailyMissionCompleted()) return;
    const float time = getTimeForUnlock();
    if (time <= 0) {
        unlockAward();
        return;
    }
    if (m_missionIds.empty()) return;
    engine::Node* card = m_view.getMissionNodeByProperty(m_missionIds.front());
    // The wait is tied to the first mission's card, so without that card no unlock is scheduled
    // here.
    if (card) m_lifetime.runLater(card, time + kBarDelay, [this] { unlockAward(); });
}

// Checks completion again, because a delayed call may find a different set. An award already
// collected posts nothing; otherwise the notification depends on whether a rewarded ad is ready.
void DailyMissionHelper::unlockAward() {
    if (!checkDailyMissionCompleted()) {
        m_view.postNotification("dailyMissionNotCompleted", nullptr);
    } else if (!isAwardCollected()) {
        m_view.postNotification(m_view.isRewardedAdReady() ? "DailyMissionWithAd" : "DailyMissionWithoutAd",
                                nullptr);
    }
}

// Skips

void DailyMissionHelper::skipMissionPressed(engine::Node* button) {
    const std::string id = skipMission(button);
    // An empty id means that nothing was skipped, so neither the counters nor the analytics
    // change.
    if (!id.empty()) updateStatesOnSkip(m_dialogNode, id);
}

void DailyMissionHelper::onSkipMissionWithRV() {
    const std::string id = m_pendingVideoMission;
    // The set may have been replaced while the video ran, so the waiting mission must still belong
    // to it.
    if (id.empty() || !holdsMission(id)) return;
    // Filling the counter comes first, because updateStatesOnSkip reads it for the bars.
    m_model.setMissionCounter(id, m_model.getMissionCounterTarget(id));
    updateStatesOnSkip(m_dialogNode, id);
    updateSpecificMissionState(id);
}

void DailyMissionHelper::updateStatesOnSkip(engine::Node* node, const std::string& id) {
    // Counted before completeMissionUpdate runs, because logCompletion reads the number to mark
    // the completion as skipped.
    ++m_skipCount;
    logSkip(id);
    setDailyMisisonLabels();
    updateDialogState(node);
    updateSpecificProgressBar(id);
    updateGlobalProgressBar();
    completeMissionUpdate(true);
}

// Analytics

void DailyMissionHelper::logSkip(const std::string& id) {
    const std::string skipType = m_model.getMissionSkipType(id);
    // A skip by video costs no currency, so it is logged as "None" and "0" with the ad flag set.
    const bool video = skipType == "RV";
    HelperPosts::postComplex(
        m_model.isDeltaDnaActive(),
        {{"eventName", "skip"},
         {"transactionTypeInternal", "Market"},
         {"productID", "NA"},
         {"transactionName", "skipMission"},
         {"sceneName", m_view.getCurrentLocation()},
         {"spentVirtualCurrencyName", video ? "None" : skipType},
         {"spentVirtualCurrencyAmount", video ? "0" : std::to_string(m_model.getMissionSkipAmmount(id))},
         {"itemName", id},
         {"itemAmount", "1"},
         {"itemType", "dailyMission"},
         {"incentivizedAd", video ? "true" : "false"},
         {"skipTime", "0"},
         {"skipStepPerform", "1"},
         {"skipStepPossible", "1"}});
}

void DailyMissionHelper::logCompletion(const std::string& id) {
    HelperPosts::postComplex(m_model.isDeltaDnaActive(),
                             {{"eventName", "taskCompleted"},
                              {"taskName", m_model.getMissionTextDescription(id)},
                              {"skipIndication", m_skipCount > 0 ? "true" : "false"}});
    // Each completion uses up one skip. After a single skip the count goes from 0 to 1, the
    // completion is logged with "true" and the count returns to 0. It does not go below 0 for
    // missions finished by play.
    m_skipCount = std::max(0, m_skipCount - 1);
}

// The whole set is reported as one mission, with its size as the number of tasks. Nothing is built
// or sent while the analytics service is inactive.
void DailyMissionHelper::logMissionState(const char* eventName, bool levelReached) {
    if (!m_model.isDeltaDnaActive()) return;
    engine::Dictionary* data =
        HelperPosts::dictionary({{"eventName", eventName},
                                 {"missionID", "dailyMission"},
                                 {"missionName", "dailyMission"},
                                 {"missionType", "dailyMission"},
                                 {"numberOfTasks", std::to_string(m_missionIds.size())},
                                 {"isTutorial", "false"}});
    if (levelReached) data->setString("1", "missionLevelReached");
    HelperPosts::post(gc::Notifications::LogComplexAnalyticsEvent, data);
}

void DailyMissionHelper::postStartStateAnalytics() { logMissionState("missionStarted", false); }

void DailyMissionHelper::postCompletedNotCollectedAnalytics() { logMissionState("missionCompleted", true); }
