/*
 * Takes a tapped local notification from any thread to the engine thread, reports it to analytics
 * and then acts on the application's state. At launch the scene name is stored for a later
 * getAndClearNotificationSceneName(); in the background or active state a timer is scheduled
 * instead. The stored name is written on the engine thread.
 */
#include "app/bridges/LocalNotificationHandler.h"

#include "app/GlobalConstants.h"
#include "app/bridges/LocalNotificationTimer.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"

namespace gc = GlobalConstants;

// Null until the first sharedHandler() call, which sets it while making the one instance.
LocalNotificationHandler* LocalNotificationHandler::s_pSharedHandler = nullptr;

LocalNotificationHandler* LocalNotificationHandler::sharedHandler() {
    // The first tap may come from the Java side's thread before the launch has made it.
    static LocalNotificationHandler* created = s_pSharedHandler = new LocalNotificationHandler();
    return created;
}

void LocalNotificationHandler::handle(const std::string& id, const std::string& text,
                                      const std::string& extra, ApplicationState state) {
    // The texts are captured by value, because the job can run after the caller's strings are
    // gone.
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread(
        [this, id, text, extra, state] { handleOnEngineThread(id, text, extra, state); });
}

void LocalNotificationHandler::handleOnEngineThread(const std::string& id, const std::string& text,
                                                    const std::string& extra, ApplicationState state) {
    qxLog(kLogTrace, "QX", "id=%s text=%s", id.c_str(), text.c_str());
    engine::Dictionary* analytics = engine::Dictionary::create();
    analytics->setString("Local Notifications", "eventName");
    analytics->setString(id, "ID");
    analytics->setString(text, "Text");
    KZS::NotificationData data;
    data.dictionary = analytics;
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::LogAnalyticsEvent, data,
                                                              nullptr);
    // A launch keeps only the latest name, replacing one not yet fetched. A state that matches
    // neither branch is reported to analytics and nothing more.
    if (state == ApplicationStateLaunching) {
        m_notificationSceneName = extra;
    } else if (state == ApplicationStateBackground || state == ApplicationStateActive) {
        LocalNotificationTimer::scheduleOnEngineThread(id, extra, state);
    }
}

std::string LocalNotificationHandler::getAndClearNotificationSceneName() {
    // The swap leaves the member empty, so a stored "intro" is returned once and the next call
    // gives "".
    std::string name;
    name.swap(m_notificationSceneName);
    return name;
}
