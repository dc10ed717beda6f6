/*
 * Acts on one event of the configuration download, its completion, and leaves the other callbacks
 * empty. Completion does no work in the callback itself: it schedules a step on m_timer, which
 * calls back into the manager to log the download time, publish the app rater flag and have the
 * purchase service update its parameters. The singleton registers as an observer when it is built,
 * so instance() has to be called before the download ends for the event to be heard.
 */
#include "app/bridges/UpdateMgr.h"

#include <cstdlib>

#include "app/GlobalConstants.h"
#include "app/bridges/CQXActionsInterfaces.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/ConfigurationService.h"
#include "kzs/services/InAppPurchaseService.h"
#include "kzs/services/S3ServiceWrapper.h"

namespace gc = GlobalConstants;

namespace qxServices {

namespace {
const float kUpdateDelay = 0.001f;
const long kQuickDownload = 10;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// With a start of 1000, a clock at 1010 gives "10" and one at 1011 gives "> 10". An empty start
// reads as 0 through atol and so also ends as "> 10". The text repeats the limit, so it has to
// change together with kQuickDownload.
std::string downloadSeconds() {
    std::string start = KZS::UserDataService::instance()->get("AppStartTime");
    long seconds = static_cast<long>(KZS::SystemTime::secondsSinceEpoch()) - std::atol(start.c_str());
    return seconds <= kQuickDownload ? std::to_string(seconds) : "> 10";
}

// Showing is the default: an empty setting allows it, and only the exact lower-case texts tested
// here forbid it.
bool appRaterAllowed() {
    std::string value = KZS::ConfigurationService::instance()->getString("showAppRater");
    return value.empty() || (value != "false" && value != "no" && value != "0");
}

void logDownloadTime(bool firstSceneShown) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create("Configuration Download Time"), "eventName");
    payload->setObject(engine::String::create(downloadSeconds()), "Sec");
    payload->setObject(engine::String::create(firstSceneShown ? "Yes" : "No"), "First Scene Was Shown");
    KZS::NotificationData data;
    data.dictionary = payload;
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::LogAnalyticsEvent, data,
                                                              nullptr);
}
}  // namespace

// Takes the timer off the scheduler, which could otherwise call a destroyed target.
UpdateMgr::UpdateMgrTimer::~UpdateMgrTimer() { scheduler()->unscheduleAllForTarget(this); }

void UpdateMgr::UpdateMgrTimer::updateAppRaterStatus(float) { m_manager.updateAppRaterStatus(); }

UpdateMgr* UpdateMgr::instance() {
    static UpdateMgr* manager = new UpdateMgr();
    return manager;
}

UpdateMgr::UpdateMgr() : m_timer(*this) { KZS::S3ServiceWrapper::registerObserver(this); }

void UpdateMgr::fileLoaded(const std::string&) {}

void UpdateMgr::fileDoesntExist(const std::string&) {}

void UpdateMgr::fileNotReachable(const std::string&) {}

void UpdateMgr::fileInProgress(unsigned long) {}

void UpdateMgr::muteTestResponse(bool) {}

void UpdateMgr::configurationUpdateDone() {
    scheduler()->schedule(&UpdateMgrTimer::updateAppRaterStatus, &m_timer, 0.0f, 0, kUpdateDelay, false);
}

void UpdateMgr::updateAppRaterStatus() {
    logDownloadTime(m_firstSceneShown);
    IContentController* controller = CQXActionsInterfaces::ms_pContentController;
    // The variable is set before the notification goes out, so a listener that reads it gets the
    // new value. The controller has to be in place by the time this step runs.
    controller->setVar("showAppRater", appRaterAllowed() ? 1.0f : 0.0f);
    controller->sendNotification("showAppRater");
    KZS::InAppPurchaseService::instance()->updateParams();
}

}  // namespace qxServices
