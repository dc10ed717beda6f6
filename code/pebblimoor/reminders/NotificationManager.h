#pragma once

#include <map>
#include <memory>
#include <string>

#include "code/pebblimoor/reminders/Notification.h"

namespace qxzorb {
class QXDictionary;
}

// The reminders of the "Notifications" section by id: manual ones scheduled on demand by
// other parts of the model, automatic ones (every other kind) all together when the game
// goes to the background and removed when it returns.
class NotificationManager {
public:
    NotificationManager() = default;
    virtual ~NotificationManager() = default;

    void init();
    bool build(qxzorb::QXDictionary* section);

    // False for an unknown id and for a reminder that is not manual.
    bool scheduleNotification(const std::string& id, int delaySeconds,
                              const Notification::Parameters& params);
    void unscheduleNotification(const std::string& id);
    void scheduleAutoNotifications(const Notification::Parameters& params);
    void unscheduleAutoNotifications();

private:
    static std::shared_ptr<Notification> create(const std::string& type, const std::string& id);
    std::shared_ptr<Notification> find(const std::string& id) const;
    template <typename Action>
    void forEachAutomatic(Action action);

    std::map<std::string, std::shared_ptr<Notification>> m_notifications;
};
