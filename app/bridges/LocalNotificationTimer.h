#pragma once

#include <string>

#include "engine/base/Ref.h"

// One tap on a local notification while the application runs, carried to the engine thread.
class LocalNotificationTimer : public engine::Ref {
public:
    // A one-shot timer 0.001 s later calls handleNotification; the timer then goes.
    static void scheduleOnEngineThread(const std::string& id, const std::string& extra, int state);

    // Posts "localNotification" {"notificationId", "uid", "extraParams", "state"} on the
    // framework's centre, "state" being "background" or "active".
    void handleNotification(float dt);

private:
    LocalNotificationTimer(const std::string& id, const std::string& extra, int state);

    std::string m_id;
    std::string m_extra;
    int m_state;
};
