#pragma once

#include <string>

#include "engine/base/Ref.h"

// One tap on a local notification while the application runs, carried to the engine thread.
class LocalNotificationTimer : public engine::Ref {
public:
    LocalNotificationTimer(const std::string& id, const std::string& extra, int state);

    // Posts "localNotification" {"notificationId", "uid", "extraParams", "state"} on the
    // framework's centre, "state" being "background" or "active".
    void handleNotification(float dt);

private:
    std::string m_id;
    std::string m_extra;
    int m_state;
};
