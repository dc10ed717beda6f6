/*
 * Keeps reminders in memory in two forms: a map of those still pending and two logs of the calls
 * made. Scheduling and removing update both, while reset() empties them together.
 */
#include "kzs/LocalNotificationManager.h"

LocalNotificationManager* LocalNotificationManager::sharedManager() {
    static LocalNotificationManager* manager = new LocalNotificationManager();
    return manager;
}

void LocalNotificationManager::scheduleNotification(const std::string& id, std::time_t time,
                                                    const std::string& text, const std::string& secondText,
                                                    const Extras& extras) {
    Reminder reminder{id, time, text, secondText, extras};
    // The map replaces and the log appends, so scheduling "a" twice leaves one pending entry and
    // two logged ones.
    m_pending[id] = reminder;
    m_scheduled.push_back(reminder);
}

void LocalNotificationManager::removeNotification(const std::string& id) {
    m_pending.erase(id);
    // The id is logged even when nothing was pending under it.
    m_removed.push_back(id);
}

const std::map<std::string, LocalNotificationManager::Reminder>& LocalNotificationManager::pending() const {
    return m_pending;
}

const std::vector<LocalNotificationManager::Reminder>& LocalNotificationManager::scheduled() const {
    return m_scheduled;
}

const std::vector<std::string>& LocalNotificationManager::removed() const { return m_removed; }

void LocalNotificationManager::reset() {
    m_pending.clear();
    m_scheduled.clear();
    m_removed.clear();
}
