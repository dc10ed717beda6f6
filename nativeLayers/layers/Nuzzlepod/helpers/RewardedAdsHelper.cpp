/*
 * Takes a rewarded video from request to outcome, with the framework's events arriving as
 * notifications. A video asked for with a prize gets one owned RVClient; one asked for by a layout
 * node is tracked by a raw pointer, which is used only while that node is registered. The outcome
 * and the close may come in either order, so two flags hold an early close back until the outcome
 * has been handled. The tester dialog's answers run through the same steps.
 */
#include "nativeLayers/layers/Nuzzlepod/helpers/RewardedAdsHelper.h"

#include <algorithm>

#include "app/GlobalConstants.h"
#include "app/bridges/PopupsMgr.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/services/RewardedAdsService.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewControllerInterface.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RVDoublePrizeClient.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RVFixedPrizeClient.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RVMissionClient.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RVPlayOnClient.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RVToolClient.h"
#include "nodes/IRVNodeClient.h"

namespace gc = GlobalConstants;

namespace {

bool userDataIs(const char* key, const char* value) {
    const char* stored = KZS::UserDataService::instance()->get(key);
    // A key that was not stored matches no value; the null test must come first, since building a
    // std::string from null is undefined.
    return stored && std::string(stored) == value;
}

RewardedAdsService* service() { return RewardedAdsService::instance(); }

}  // namespace

RewardedAdsHelper::RewardedAdsHelper(NuzzlepodViewControllerInterface& viewController,
                                     GameCharacterInterface& model)
    : m_viewController(viewController), m_model(model) {
    observe("rewardedAdReady", &RewardedAdsHelper::onRewardedAdIsReady);
    observe("rewardedAdNotReady", &RewardedAdsHelper::onRewardedAdIsNotReady);
    observe("rewardedAdWillShowNew", &RewardedAdsHelper::onRewardedAdWillShow);
    // The end of the video arrives under this "did show" name and is treated as its close.
    observe("rewardedAdDidShowNew", &RewardedAdsHelper::onRewardedAdDidClose);
    observe("rewardedAdShowSuccess", &RewardedAdsHelper::onRewardedAdShouldReward);
    observe("rewardedAdShowFail", &RewardedAdsHelper::onRewardedAdShouldNotReward);
    observe(gc::Notifications::RewardedAdShowExplicit, &RewardedAdsHelper::onShowRewardedAd);
    observe(gc::Notifications::RewardedAdRegisterClient, &RewardedAdsHelper::onRegisterRVNode);
    observe(gc::Notifications::RewardedAdUnregisterClient, &RewardedAdsHelper::onUnregisterRVNode);
    observe("rvDebugSuccess", &RewardedAdsHelper::onDebugAdShouldReward);
    observe("rvDebugFail", &RewardedAdsHelper::onDebugAdShouldNotReward);
}

RewardedAdsHelper::~RewardedAdsHelper() {
    // The registered lambdas capture this, so they have to be removed before the object goes away.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

void RewardedAdsHelper::observe(const std::string& name, void (RewardedAdsHelper::*handler)()) {
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        name, this,
        [this, handler](const std::string&, const KZS::NotificationData&) { (this->*handler)(); });
}

void RewardedAdsHelper::observe(const std::string& name,
                                void (RewardedAdsHelper::*handler)(const KZS::NotificationData&)) {
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        name, this,
        [this, handler](const std::string&, const KZS::NotificationData& data) { (this->*handler)(data); });
}

// Both modes require the currency to be available; tester mode only replaces the service's answer
// with a stored flag.
bool RewardedAdsHelper::isRewardedAdsReady() {
    if (isRVDebugMode())
        return m_viewController.isCurrencyAvailable() && userDataIs("rvDebugAvailable", "true");
    return m_viewController.isCurrencyAvailable() && service()->isRewardedAdReady() == 1;
}

// Needs the stored switch and the debug menu file together: with the switch alone, videos keep
// going through the service.
bool RewardedAdsHelper::isRVDebugMode() {
    return userDataIs("rvDebugActive", "true") &&
           !KZS::CMService::lookForFile("QuenlorDebugMenu.xml").empty();
}

// Reading consumes the flag, so after one true the next call returns false until the flag is set
// again.
bool RewardedAdsHelper::isRewardedAdsSeen() {
    const bool seen = m_rewardedAdSeen;
    m_rewardedAdSeen = false;
    return seen;
}

// Plays the service's part: it runs the will-show step itself, then pauses and opens the dialog,
// whose answer is awaited as rvDebugSuccess or rvDebugFail.
void RewardedAdsHelper::showTesterDialog() {
    m_model.setIgnoreEnteringBackground();
    onRewardedAdWillShow();
    m_viewController.postNotification(gc::Notifications::DebugRVPause, nullptr);
    m_viewController.postNotification("rvDebugDialog.dialog", nullptr);
}

// With no client in place, tester mode opens the dialog unless a popup is already in view, in
// which case the service is tried. If no video is ready either, nothing happens: no client is
// made, and so no prize is left pending.
void RewardedAdsHelper::showRewardedAd(int prize, RVClientType type) {
    qxLog(kLogTrace, "QX", "RewardedAdsHelper::showRewardedAd(%d) -->", prize);
    if (m_rvClient) {
        // One video at a time: a second one would hand its outcome to the first one's client.
        createRVClient(type, prize);
    } else if (isRVDebugMode() && !qxServices::PopupsMgr::instance()->isPopUpInView()) {
        createRVClient(type, prize);
        showTesterDialog();
    } else if (service()->isRewardedAdReady() == 1) {
        m_viewController.onRewardedAdTouchBlocker();
        // The client exists before the video starts, so an outcome finds its receiver and a coin
        // prize is already saved as pending.
        createRVClient(type, prize);
        m_model.setIgnoreEnteringBackground();
        service()->showRewardedAd();
    }
    qxLog(kLogTrace, "QX", "RewardedAdsHelper::showAd <--");
}

// The node should be registered before it asks: the outcome is delivered through
// activeNodeClient(), which ignores a node that is not in the list. Outside tester mode this
// version also requires the currency to be available, while the prize version asks the service
// alone.
void RewardedAdsHelper::showRewardedAd(IRVNodeClient* node) {
    qxLog(kLogTrace, "QX", "RewardedAdsHelper::showRewardedAd(%i) -->", node ? 1 : 0);
    if (isRVDebugMode()) {
        m_activeRVNodeClient = node;
        showTesterDialog();
    } else if (isRewardedAdsReady()) {
        m_activeRVNodeClient = node;
        m_model.setIgnoreEnteringBackground();
        m_rewardedAdSeen = true;
        service()->showRewardedAd();
    }
    qxLog(kLogTrace, "QX", "RewardedAdsHelper::showRewardedAd <--");
}

void RewardedAdsHelper::createRVClient(RVClientType type, int prize) {
    // The existing client wins and the new request is dropped, because replacing it would take the
    // outcome away from the video it was made for.
    if (m_rvClient) {
        reportError("Creating more than one RV Client");
        return;
    }
    // Constructing either coin client saves its prize as pending at once, overwriting an amount
    // that is still stored; the other three leave user data alone.
    switch (type) {
        case kRVFixedPrize:
            m_rvClient = std::make_unique<RVFixedPrizeClient>(m_viewController, m_model, prize);
            break;
        case kRVDoublePrize:
            m_rvClient = std::make_unique<RVDoublePrizeClient>(m_viewController, m_model, prize);
            break;
        case kRVPlayOn:
            m_rvClient = std::make_unique<RVPlayOnClient>(m_viewController, m_model);
            break;
        case kRVMission:
            m_rvClient = std::make_unique<RVMissionClient>(m_viewController, m_model);
            break;
        case kRVTool:
            m_rvClient = std::make_unique<RVToolClient>(m_viewController, m_model);
            break;
    }
}

void RewardedAdsHelper::closeRVClient() {
    if (!m_rvClient) {
        reportError("Closing unexistent RV Client");
        return;
    }
    // Moved out first, so m_rvClient is already null while the client reports its close. A scene
    // that reacts by asking for another video can then get a new client, and the old one is
    // destroyed when this method returns.
    std::unique_ptr<RVClient> client = std::move(m_rvClient);
    client->onRewardedAdDidClose();
}

void RewardedAdsHelper::reportError(const char* message) {
    qxLog(kLogError, "QX", "%s", message);
    auto* configuration = KZS::ConfigurationService::instance();
    // The message is logged in every case; the alert needs either configuration switch to be
    // "yes".
    if (configuration->getString("debugPlayer") == "yes" ||
        configuration->getString("inAppPurchaseDebug") == "yes") {
        KZS::qx_alert_user("Debug: RewardedAdsHelper Error", message);
    }
}

// The search compares pointer values without touching the node, so the pointer of a node that has
// left the list is not dereferenced. With no active node the result is null.
IRVNodeClient* RewardedAdsHelper::activeNodeClient() const {
    const bool registered = std::find(m_rvNodeClients.begin(), m_rvNodeClients.end(), m_activeRVNodeClient) !=
                            m_rvNodeClients.end();
    return registered ? m_activeRVNodeClient : nullptr;
}

void RewardedAdsHelper::rewardSteps() {
    if (m_rvClient) {
        m_rvClient->onRewardedAdShouldReward();
        // While the video is still on screen the client is kept for the close to come. Otherwise
        // it is closed here, and onRewardedAdDidClose() later finds no client.
        if (!service()->isRewardedAdShowing()) closeRVClient();
    }
    if (IRVNodeClient* node = activeNodeClient()) node->onRewardedAdShouldReward();
    m_viewController.updateRewardedAdsButton(isRewardedAdsReady());
}

// The reward client is told nothing here: it learns of a refused reward by being closed without
// one, which is how a play-on gets its negative answer.
void RewardedAdsHelper::noRewardSteps() {
    m_viewController.updateRewardedAdsButton(isRewardedAdsReady());
    if (IRVNodeClient* node = activeNodeClient()) node->onRewardedAdShouldNotReward();
}

void RewardedAdsHelper::onRewardedAdShouldReward() {
    rewardSteps();
    // Must be set before the close is replayed, or onRewardedAdDidClose() would only note the
    // close again.
    m_rewardHandled = true;
    if (m_closeArrivedEarly) onRewardedAdDidClose();
}

void RewardedAdsHelper::onRewardedAdShouldNotReward() {
    noRewardSteps();
    m_rewardHandled = true;
    if (m_closeArrivedEarly) onRewardedAdDidClose();
}

// Finishes the video once its outcome is handled. Reward, then close: m_rewardHandled is already
// true and the close runs through. Close, then reward: this call only sets m_closeArrivedEarly,
// and the reward handler calls again. Either way both flags end up false, ready for the next
// video.
void RewardedAdsHelper::onRewardedAdDidClose() {
    if (!m_rewardHandled) {
        m_closeArrivedEarly = true;
        return;
    }
    // rewardSteps() may have closed the client already; without this test closeRVClient() would
    // report an error.
    if (m_rvClient) closeRVClient();
    if (IRVNodeClient* node = activeNodeClient()) node->onRewardedAdDidClose();
    // The video is over: later videos of the scene are not that node's.
    m_activeRVNodeClient = nullptr;
    m_viewController.updateRewardedAdsButton(isRewardedAdsReady());
    m_rewardHandled = false;
    m_closeArrivedEarly = false;
}

void RewardedAdsHelper::onRewardedAdIsReady() {
    m_viewController.updateRewardedAdsButton(true);
    // Walks a copy, because a node may register or unregister while it is being told, and changing
    // the member vector would invalidate the loop's iterators.
    for (IRVNodeClient* node : std::vector<IRVNodeClient*>(m_rvNodeClients)) node->onRewardedAdIsReady();
}

void RewardedAdsHelper::onRewardedAdIsNotReady() {
    m_viewController.updateRewardedAdsButton(false);
    // Sent besides the button update and the node calls, for listeners that are not registered as
    // nodes.
    m_viewController.postNotification("RewardedAdIsNotReady", nullptr);
    for (IRVNodeClient* node : std::vector<IRVNodeClient*>(m_rvNodeClients)) node->onRewardedAdIsNotReady();
}

void RewardedAdsHelper::onRewardedAdWillShow() {
    for (IRVNodeClient* node : std::vector<IRVNodeClient*>(m_rvNodeClients)) node->onRewardedAdWillShow();
}

// The tester dialog's answers count only in tester mode.
void RewardedAdsHelper::onDebugAdShouldReward() {
    if (!isRVDebugMode()) return;
    rewardSteps();
    m_rewardedAdSeen = true;
    // Outcome and close are a single step here: with the flag set first, the close below runs
    // through at once and clears it again.
    m_rewardHandled = true;
    onRewardedAdDidClose();
    m_viewController.postNotification(gc::Notifications::DebugRVResume, nullptr);
}

void RewardedAdsHelper::onDebugAdShouldNotReward() {
    if (!isRVDebugMode()) return;
    // Same sequence as for the reward, but the client is not granted anything before the close
    // releases it.
    noRewardSteps();
    m_rewardedAdSeen = true;
    m_rewardHandled = true;
    onRewardedAdDidClose();
    m_viewController.postNotification(gc::Notifications::DebugRVResume, nullptr);
}

// Gives null when the notification has no dictionary, no "toolObj", or an object that is not a
// node client; the handlers below then ignore the notification.
IRVNodeClient* RewardedAdsHelper::nodeClientOf(const KZS::NotificationData& data) {
    engine::Ref* object = data.dictionary ? data.dictionary->objectForKey("toolObj") : nullptr;
    return dynamic_cast<IRVNodeClient*>(object);
}

void RewardedAdsHelper::onShowRewardedAd(const KZS::NotificationData& data) {
    if (IRVNodeClient* node = nodeClientOf(data)) showRewardedAd(node);
}

void RewardedAdsHelper::onRegisterRVNode(const KZS::NotificationData& data) {
    if (IRVNodeClient* node = nodeClientOf(data)) registerRVNode(node);
}

void RewardedAdsHelper::onUnregisterRVNode(const KZS::NotificationData& data) {
    if (IRVNodeClient* node = nodeClientOf(data)) unregisterRVNode(node);
}

// The new node is told the current state straight away instead of waiting for the next change.
// Nothing filters duplicates: a node registered twice has two entries and is told twice.
void RewardedAdsHelper::registerRVNode(IRVNodeClient* node) {
    m_rvNodeClients.push_back(node);
    if (isRewardedAdsReady()) {
        node->onRewardedAdIsReady();
    } else {
        node->onRewardedAdIsNotReady();
    }
}

// Removes one entry per call. The active pointer is dropped only when no entry of the node
// remains, so a node registered twice still hears its video's outcome after the first call.
void RewardedAdsHelper::unregisterRVNode(IRVNodeClient* node) {
    auto found = std::find(m_rvNodeClients.begin(), m_rvNodeClients.end(), node);
    if (found != m_rvNodeClients.end()) m_rvNodeClients.erase(found);
    if (node == m_activeRVNodeClient &&
        std::find(m_rvNodeClients.begin(), m_rvNodeClients.end(), node) == m_rvNodeClients.end()) {
        m_activeRVNodeClient = nullptr;
    }
}

// One appearance gives two events; rvType goes into the second one only.
void RewardedAdsHelper::logRewardedAdsAppearedAnalytics(const std::string& location,
                                                        const std::string& rvType) {
    HelperPosts::post(gc::Notifications::LogAnalyticsEvent,
                      {{"eventName", "Rewarded_Ads_Button_Appeared"}, {"Location_Name", location}});
    HelperPosts::postComplex(m_model.isDeltaDnaActive(),
                             {{"eventName", "rvImpression"}, {"dialogName", location}, {"rvType", rvType}});
}

void RewardedAdsHelper::logRewardedAdsClickedAnalytics(const std::string& location) {
    HelperPosts::post(gc::Notifications::LogAnalyticsEvent,
                      {{"eventName", "Rewarded_Ads_Button_Clicked"}, {"Location_Name", location}});
}

// Reports a collected bonus only for a positive amount and a location containing the marker. For
// "showRewardedAdDailyBonus" on day 3, kind is "DailyBonus", bonusType is "DailyBonus3" and
// dailyBonusType is "3". For other kinds bonusType is the kind alone and dailyBonusType is "0";
// the bare marker gives an empty kind.
void RewardedAdsHelper::logRewardedAdsGrantedAnalytics(int amount, bool incentivized,
                                                       const std::string& location,
                                                       const std::string& missionName) {
    static const std::string kMarker = "showRewardedAd";
    if (!m_model.isDeltaDnaActive() || amount <= 0 || location.find(kMarker) == std::string::npos) return;
    const std::string kind =
        location.size() > kMarker.size() ? location.substr(kMarker.size()) : std::string();
    const bool dailyBonus = kind == "DailyBonus";
    const std::string day = std::to_string(m_model.getDailyBonusDay());
    HelperPosts::post(gc::Notifications::LogComplexAnalyticsEvent,
                      {{"eventName", "bonusCollected"},
                       {"bonusType", dailyBonus ? kind + day : kind},
                       {"missionName", missionName},
                       {"incentivizedBonus", incentivized ? "true" : "false"},
                       {"incentivizedAd", "true"},
                       {"virtualCurrencyAmount", std::to_string(amount)},
                       {"virtualCurrencyName", "Coins"},
                       {"dailyBonusType", dailyBonus ? day : "0"}});
}
