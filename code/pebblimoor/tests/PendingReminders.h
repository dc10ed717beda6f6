#pragma once

#include <string>
#include <vector>

#include "code/pebblimoor/reminders/ManualNotification.h"
#include "kzs/LocalNotificationManager.h"

// The count of pending reminders belongs to the process: a test that schedules one starts
// from none, with the framework's reminders cleared too. Unscheduling by id is what lowers
// the count, so every reminder still at the framework is unscheduled before it forgets them.
inline void forgetPendingReminders() {
    LocalNotificationManager* manager = LocalNotificationManager::sharedManager();
    std::vector<std::string> ids;
    for (const auto& entry : manager->pending()) ids.push_back(entry.first);
    for (const std::string& id : ids) ManualNotification(id).unschedule();
    manager->reset();
}
