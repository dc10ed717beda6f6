/*
 * Builds one reminder object per entry of a configuration section and passes schedule and
 * unschedule calls on to them. The map is filled by build and emptied by init, so before a build
 * every lookup by id misses and the bulk calls do nothing. Manual reminders are reached one at a
 * time through find, the other kinds together through forEachAutomatic. When a reminder fires is
 * left to its own class.
 */
#include "code/pebblimoor/reminders/NotificationManager.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/reminders/DateAndHourNotification.h"
#include "code/pebblimoor/reminders/DayAndHourNotification.h"
#include "code/pebblimoor/reminders/DelayAndHourNotification.h"
#include "code/pebblimoor/reminders/DelayedNotification.h"
#include "code/pebblimoor/reminders/ManualNotification.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXDictionary.h"

namespace {
const char* const kAlertTitle = "Notifications Configuration Error";
const char* const kManual = "Manual";
}  // namespace

void NotificationManager::init() { m_notifications.clear(); }

// Starts from an empty map, so a rebuild replaces the old set. It stops at the first bad entry and
// keeps those stored before it, so after false the map may be partly filled.
bool NotificationManager::build(qxzorb::QXDictionary* section) {
    m_notifications.clear();
    for (const std::string& id : section->keys()) {
        qxzorb::QXDictionary* entry = ConfigurationSection::entry(section, id, kAlertTitle, "Notification");
        if (!entry) return false;
        // An entry without "Type" keeps this value and becomes a manual reminder.
        std::string type = kManual;
        QXDictUtils::readStringFromDictionary(entry, id, "Type", ConfigurationSection::kOptionalKey, type);
        std::shared_ptr<Notification> notification = create(type, id);
        if (!notification) {
            KZS::qx_alert_user(kAlertTitle, "Unknown notification type " + type + "\n");
            return false;
        }
        // Stored only after its own build succeeds, so find does not hand out a half-read
        // reminder.
        if (!notification->build(entry)) return false;
        m_notifications[id] = notification;
    }
    return true;
}

// Names must match exactly, case included. Null tells build that the type is unknown; a new kind
// needs a branch here.
std::shared_ptr<Notification> NotificationManager::create(const std::string& type, const std::string& id) {
    if (type == kManual) return std::make_shared<ManualNotification>(id);
    if (type == "Delayed") return std::make_shared<DelayedNotification>(id);
    if (type == "DayAndHour") return std::make_shared<DayAndHourNotification>(id);
    if (type == "DateAndHour") return std::make_shared<DateAndHourNotification>(id);
    if (type == "DelayAndHour") return std::make_shared<DelayAndHourNotification>(id);
    return nullptr;
}

bool NotificationManager::scheduleNotification(const std::string& id, int delaySeconds,
                                               const Notification::Parameters& params) {
    auto notification = find(id);
    return notification && notification->schedule(delaySeconds, params);
}

void NotificationManager::unscheduleNotification(const std::string& id) {
    if (auto notification = find(id)) notification->unschedule();
}

void NotificationManager::scheduleAutoNotifications(const Notification::Parameters& params) {
    forEachAutomatic([&params](Notification& notification) { notification.schedule(params); });
}

void NotificationManager::unscheduleAutoNotifications() {
    forEachAutomatic([](Notification& notification) { notification.unschedule(); });
}

std::shared_ptr<Notification> NotificationManager::find(const std::string& id) const {
    auto found = m_notifications.find(id);
    return found == m_notifications.end() ? nullptr : found->second;
}

// The template body can stay in this source file because both of its callers are here.
template <typename Action>
void NotificationManager::forEachAutomatic(Action action) {
    for (const auto& [id, notification] : m_notifications)
        if (notification->getType() != kManual) action(*notification);
}
