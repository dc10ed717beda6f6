#pragma once

#include "code/pebblimoor/reminders/ManualNotification.h"
#include "kzs/LocalNotificationManager.h"

// The count of pending reminders belongs to the process: a test that schedules one starts
// from none, with the framework's reminders cleared too.
inline void forgetPendingReminders() {
    ManualNotification drain("drain");
    while (Notification::getPendingCount() > 0) drain.unschedule();
    LocalNotificationManager::sharedManager()->reset();
}
