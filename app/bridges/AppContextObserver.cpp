/*
 * Keeps the latest location and popup contexts posted through the notification center and makes
 * the registered observer reachable through a file-level pointer. Both handlers read the payload
 * through contextOf(), which changes the stored text only when a context is present. A location is
 * also written to the user data together with its start time, while a popup is only kept in
 * memory. current() gives an observer only between registerObserver() and unregisterObserver().
 */
#include "app/bridges/AppContextObserver.h"

#include "app/GlobalConstants.h"
#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/services/CrashAnalyticsToolHandler.h"

namespace gc = GlobalConstants;

namespace {
// Not owned. The last observer to register wins, and the pointer is cleared on unregistering so
// that it never outlives its object.
const AppContextObserver* registered = nullptr;
}

AppContextObserver::~AppContextObserver() { unregisterObserver(); }

void AppContextObserver::registerObserver() {
    KZS::NotificationCenter* center = KZS::NotificationCenter::sharedNotificationCenter();
    center->removeObserver(this);
    center->addObserver(
        gc::Notifications::SetAppLocationContext, this,
        [this](const std::string&, const KZS::NotificationData& data) { setLocationContext(data); });
    center->addObserver(
        gc::Notifications::SetAppPopupContext, this,
        [this](const std::string&, const KZS::NotificationData& data) { setPopupContext(data); });
    registered = this;
}

// Leaves the crash reporter its breadcrumb, then removes the observers all the same: a
// handler left registered would outlive the object it calls.
void AppContextObserver::unregisterObserver() {
    KZS::CrashAnalyticsToolHandler::leaveBreadcrumb("AppContext removal from notification center prevented",
                                                    "CrashSearch");
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    // Only the current observer clears the pointer: if A registers, then B, destroying A leaves B
    // as current.
    if (registered == this) registered = nullptr;
}

void AppContextObserver::setLocationContext(const KZS::NotificationData& data) {
    // Without a context the old location stays, and the saved start time is not restarted.
    if (!contextOf(data, "AppContextObserver::setLocationContext", m_locationContext)) return;
    KZS::UserDataService* userData = KZS::UserDataService::instance();
    // Time and name are put before the single save, so they are stored as a pair.
    userData->put("sceneStartTime", std::to_string(KZS::SystemTime::secondsSinceEpoch()));
    userData->put("sceneName", m_locationContext);
    userData->save();
}

void AppContextObserver::setPopupContext(const KZS::NotificationData& data) {
    // The result is not needed: on failure the previous popup context simply remains.
    contextOf(data, "AppContextObserver::setPopupContext", m_popupContext);
}

std::string AppContextObserver::getLocationContext() const { return m_locationContext; }
std::string AppContextObserver::getPopupContext() const { return m_popupContext; }

const AppContextObserver* AppContextObserver::current() { return registered; }

bool AppContextObserver::contextOf(const KZS::NotificationData& data, const char* handler,
                                   std::string& context) {
    engine::Dictionary* payload = data.dictionary;
    // Only a missing entry is refused. An empty text that is present passes and clears the stored
    // context.
    if (!payload || !payload->objectForKey("context")) {
        qxLog(kLogTrace, "QX", "%s - no context in the payload", handler);
        return false;
    }
    context = payload->valueForKey("context");
    return true;
}
