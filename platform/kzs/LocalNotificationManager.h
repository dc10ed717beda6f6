#pragma once

#include <ctime>
#include <map>
#include <string>
#include <vector>

// The operating system's local notifications: a text shown at a given time that opens the
// game at the extras' "scene" when tapped. This substitute keeps the pending reminders and
// records every call, for the host and for tests.
class LocalNotificationManager {
public:
    using Extras = std::map<std::string, std::string>;

    struct Reminder {
        std::string id;
        std::time_t time = 0;  // seconds since the epoch
        std::string text;
        std::string secondText;
        Extras extras;
    };

    static LocalNotificationManager* sharedManager();

    // A reminder already pending under the same id is replaced.
    void scheduleNotification(const std::string& id, std::time_t time, const std::string& text,
                              const std::string& secondText, const Extras& extras);
    // Cancels the pending reminder with that id; nothing when there is none.
    void removeNotification(const std::string& id);

    // The reminders still pending, by id.
    const std::map<std::string, Reminder>& pending() const;
    // Every schedule call, and the id of every remove call, in order.
    const std::vector<Reminder>& scheduled() const;
    const std::vector<std::string>& removed() const;
    // Forgets all reminders and calls (between tests).
    void reset();

private:
    LocalNotificationManager() = default;

    std::map<std::string, Reminder> m_pending;
    std::vector<Reminder> m_scheduled;
    std::vector<std::string> m_removed;
};
