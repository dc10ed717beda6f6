#include "app/bridges/LocalNotificationHandler.h"

#include "app/GlobalConstants.h"
#include "app/bridges/LocalNotificationBeforeExitTimer.h"
#include "app/bridges/LocalNotificationTimer.h"
#include "app/jni/LocalNotificationCallbacks.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/Log.h"

namespace gc = GlobalConstants;

LocalNotificationHandler* LocalNotificationHandler::s_pSharedHandler = nullptr;

namespace {

// The Java side's state is a number; one the game does not know is taken as unknown.
ILocalNotificationHandler::ApplicationState checkedState(int state) {
    if (state >= ILocalNotificationHandler::ApplicationStateUnknown &&
        state <= ILocalNotificationHandler::ApplicationStateActive)
        return static_cast<ILocalNotificationHandler::ApplicationState>(state);
    qxLog(kLogError, "QX", "Local notification tap with the unknown application state %d; taken as unknown",
          state);
    return ILocalNotificationHandler::ApplicationStateUnknown;
}

}  // namespace

LocalNotificationHandler* LocalNotificationHandler::sharedHandler() {
    static LocalNotificationHandler* created = [] {
        s_pSharedHandler = new LocalNotificationHandler();
        // The callbacks arrive on the engine thread already.
        LocalNotificationCallbacks::install(
            [](const std::string& id, const std::string& text, const std::string& extra, int state) {
                s_pSharedHandler->handleOnEngineThread(id, text, extra, checkedState(state));
            },
            [] { LocalNotificationBeforeExitTimer::scheduleOnEngineThread(); });
        return s_pSharedHandler;
    }();
    return created;
}

void LocalNotificationHandler::handle(const std::string& id, const std::string& text,
                                      const std::string& extra, ApplicationState state) {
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
    if (state == ApplicationStateLaunching) {
        m_notificationSceneName = extra;
    } else if (state == ApplicationStateBackground || state == ApplicationStateActive) {
        auto* timer = new LocalNotificationTimer(id, extra, state);
        timer->handleNotification(0);
        timer->release();
    }
}

std::string LocalNotificationHandler::getAndClearNotificationSceneName() {
    std::string name;
    name.swap(m_notificationSceneName);
    return name;
}
