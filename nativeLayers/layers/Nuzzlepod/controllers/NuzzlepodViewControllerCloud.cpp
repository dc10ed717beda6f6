/*
 * Connects the scene to cloud saves and the social game service. Cloud calls pass through
 * m_cloudHelper, which may be null, so its uses here are guarded. connectToCloud sets the helper
 * up with this controller and its view before the connect that it schedules. The offer to join the
 * game service keeps its progress in two cloud values, a status that ends as the app version and a
 * separate offered mark.
 */
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/services/S3ServiceWrapper.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/CloudHelper.h"

namespace {

const float kConnectDelay = 3.0f;
const float kCloudFollowUpDelay = 2.0f;
const int kConnectDialogLevel = 6;
const char* const kGpgsStatus = "gpgsStatus";
const char* const kGpgsStatusOffered = "gpgsStatusOffered";
const char* const kFirstOffer = "gpgs1";

std::string actionOf(engine::Node* node) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    return properties ? properties->getStringProperty("action") : std::string();
}

KZS::UserDataCloudAdapter* cloudData() { return KZS::UserDataCloudAdapter::instance(); }

}  // namespace

// Cloud save

void NuzzlepodViewController::connectToCloud() {
    if (m_cloudHelper) m_cloudHelper->init(this, getView());
    scheduleOnce(&NuzzlepodViewController::connectToCloudDelayed, kConnectDelay);
}

void NuzzlepodViewController::connectToCloudDelayed(float) {
    if (m_cloudHelper) m_cloudHelper->connect();
}

// A sync from the cloud restarts the game: nothing of this scene may run on meanwhile.
void NuzzlepodViewController::cloudSyncPressed(engine::Node* node) {
    const std::string action = actionOf(node);
    if (action == "remoteToLocal") {
        // The timer that closes a bubble is registered on the helper, so clearing this controller
        // alone would leave it running. Both are cleared before react receives the action; other
        // actions keep their timers.
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        scheduler->unscheduleAllForTarget(&m_babyWantsHelper);
        scheduler->unscheduleAllForTarget(this);
    }
    if (m_cloudHelper) m_cloudHelper->react(action);
}

void NuzzlepodViewController::onCloudDialogClosed(const KZS::NotificationData&) {
    if (m_cloudHelper) m_cloudHelper->react("close");
}

void NuzzlepodViewController::enableCloudDialogs(bool enabled) {
    if (m_cloudHelper) m_cloudHelper->enableCloudDialogs(enabled);
}

bool NuzzlepodViewController::showCloudConnectDialog(int hook) {
    if (!m_cloudHelper) return false;
    // The level hook needs level 6 and a finished playground tutorial: level 5 gives false, and
    // showMarketingPopup then tries its next prompt. Other hooks skip this gate.
    if (hook == CloudHelper::kHookLevel &&
        (m_model.getCurrentLevel() < kConnectDialogLevel || !isPlaygroundTutorialCompleted())) {
        return false;
    }
    return m_cloudHelper->showConnectDialog(static_cast<CloudHelper::ConnectDialogHook>(hook));
}

bool NuzzlepodViewController::showCloudUseDialog(bool delayed, int hook) {
    // True here means the timer was set, not that a dialog appeared.
    if (delayed) {
        scheduleOnce(&NuzzlepodViewController::showCloudUseDialogDelayed, kCloudFollowUpDelay);
        return true;
    }
    return m_cloudHelper && m_cloudHelper->showUseDialog(static_cast<CloudHelper::ConnectDialogHook>(hook));
}

void NuzzlepodViewController::showCloudUseDialogDelayed(float) {
    showCloudUseDialog(false, CloudHelper::kHookLevel);
}

void NuzzlepodViewController::refreshCloudButton() {
    scheduleOnce(&NuzzlepodViewController::refreshCloudButtonDelayed, kCloudFollowUpDelay);
}

void NuzzlepodViewController::refreshCloudButtonDelayed(float) {
    if (m_cloudHelper) m_cloudHelper->notifyCloudButtonState();
}

// Coins that reach the header are the moment to offer the connections.
void NuzzlepodViewController::onCoinsInfluenceArived(const KZS::NotificationData&) {
    showGameCenterConnectDialog(kFirstOffer);
    showCloudConnectDialog(CloudHelper::kHookLevel);
}

// Social game service

// Connecting from the offer counts as done for this version before the leaderboard opens.
void NuzzlepodViewController::gameCenterPressed(engine::Node* node) {
    std::string what = actionOf(node);
    if (what == "connect") {
        what = "leaderboard";
        // Storing the running version makes showGameCenterConnectDialog return early until the
        // next update.
        cloudData()->put(kGpgsStatus, appVersion(), true);
    }
    if (!what.empty()) m_gameCenterHelper.showGameCenter(what);
}

// The one-time offer to connect: a first chance on coins ("gpgs1"), a second one later,
// never again in this version once connected or taken.
void NuzzlepodViewController::showGameCenterConnectDialog(const std::string& trigger) {
    if (!isPlaygroundTutorialCompleted()) return;
    const std::string status = cloudData()->get(kGpgsStatus);
    const std::string version = appVersion();
    // The status can be a step name or a version. With "1.4" stored and 1.5 running, this line
    // lets the call go on, but a "gpgs1" trigger stops at the next one.
    if (status == version) return;
    if (trigger == kFirstOffer && status != kFirstOffer) return;
    if (m_gameCenterHelper.isConnected()) {
        cloudData()->put(kGpgsStatus, version, true);
        return;
    }
    // Moving to "gpgs2" uses up the coin trigger: later coins find a status other than "gpgs1" and
    // stop above, while another trigger still passes.
    if (status == kFirstOffer) cloudData()->put(kGpgsStatus, "gpgs2", true);
    // The offered mark carries no version, so unlike the status it still holds after an update.
    if (!isGpgsOffered() && KZS::ConfigurationService::instance()->getString("store") == "google" &&
        KZS::S3ServiceWrapper::hasNetwork()) {
        notify("showGameCenterConnect.dialog");
        setGpgsOffered();
    }
}

bool NuzzlepodViewController::isGpgsOffered() const {
    return cloudData()->get(kGpgsStatusOffered) == "offered";
}

void NuzzlepodViewController::setGpgsOffered() const {
    cloudData()->put(kGpgsStatusOffered, "offered", true);
}
