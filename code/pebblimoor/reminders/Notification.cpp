/*
 * Holds what the kinds of reminder share: reading the common settings, checking a moment, and
 * passing the reminder and its repeats to the local notification manager. A kind's build() calls
 * the one here first, and its schedule() works out a moment and ends in schedule(time, params).
 * The pending times are one static map for all kinds, so a reminder of one kind blocks those of
 * another. That map starts empty with each process, while unschedule() asks the manager to remove
 * the ids regardless of it.
 */
#include "code/pebblimoor/reminders/Notification.h"

#include "app/utils/cUtilities.h"
#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/LocalNotificationManager.h"
#include "kzs/SystemTime.h"
#include "kzs/diagnostics/Alert.h"

using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

namespace {
const int kFirstHour = 9;
const int kLastHour = 20;
const std::time_t kSecondsPerDay = 86400;
// The framework holds a few hundred reminders an application at most.
const int kMaxRepeats = 400;
}  // namespace

std::map<std::string, std::time_t> Notification::m_pending;

Notification::Notification(const std::string& id) : m_id(id), m_repeats(0), m_daysBetweenRepeats(0) {}

void Notification::init() {
    m_message.clear();
    m_location.clear();
}

bool Notification::build(qxzorb::QXDictionary* entry) {
    bool ok = QXDictUtils::readStringFromDictionary(entry, m_id, "Message", kRequiredKey, m_message);
    ok &= QXDictUtils::readStringFromDictionary(entry, m_id, "Location", kRequiredKey, m_location);
    ok &= QXDictUtils::readIntFromDictionary(entry, m_id, "Repeats", kOptionalKey, m_repeats);
    ok &= QXDictUtils::readIntFromDictionary(entry, m_id, "DaysBetweenRepeats", kOptionalKey,
                                             m_daysBetweenRepeats);
    // The checks stop at the first failure, so one alert is raised here. The last one bounds the
    // whole span: 300 repeats 6 days apart make 1800 days and pass, 400 repeats 5 days apart make
    // 2000 and exceed 1830.
    return ok && checkRange("Repeats", m_repeats, 0, kMaxRepeats) &&
           checkRange("DaysBetweenRepeats", m_daysBetweenRepeats, 0, kMaxDaysAhead) &&
           checkRange("Repeats", static_cast<long long>(m_repeats) * m_daysBetweenRepeats, 0, kMaxDaysAhead);
}

bool Notification::schedule(std::time_t time, const Parameters& params) {
    const int hour = localTimeOf(time).tm_hour;
    // An unsuitable moment is refused, not moved to a better one. A pending reminder with this
    // same id also blocks, so it must be unscheduled before it can be set to a new time.
    if (hour < kFirstHour || hour > kLastHour || time < now() || getPendingCount() > 0) return false;
    const LocalNotificationManager::Extras extras = {{"scene", m_location}};
    const std::string text = textFor(params);
    LocalNotificationManager* manager = LocalNotificationManager::sharedManager();
    manager->scheduleNotification(m_id, time, text, "", extras);
    // Only the first moment is recorded. Once it has passed, another reminder can be scheduled
    // even if repeats of this one are still to come.
    m_pending[m_id] = time;
    if (repeats()) {
        // Counting starts at 1 because the reminder itself went out above: 3 repeats 2 days apart
        // follow after 2, 4 and 6 days, with 1, 2 and 3 appended to the id.
        for (int n = 1; n <= m_repeats; ++n)
            manager->scheduleNotification(repeatId(n), time + n * kSecondsPerDay * m_daysBetweenRepeats, text,
                                          "", extras);
    }
    return true;
}

void Notification::unschedule() {
    LocalNotificationManager* manager = LocalNotificationManager::sharedManager();
    manager->removeNotification(m_id);
    // Only a reminder really pending stops counting: lowering the count for one never
    // scheduled would let two reminders be pending at once.
    m_pending.erase(m_id);
    if (repeats()) {
        // The ids are rebuilt from the current number of repeats, so the settings must be the ones
        // used when scheduling.
        for (int n = 1; n <= m_repeats; ++n) manager->removeNotification(repeatId(n));
    }
}

std::string Notification::getId() const { return m_id; }

// A reminder whose moment has passed has been shown and is no longer pending.
int Notification::getPendingCount() {
    // Read once, so that all entries are judged against the same moment; one due in this very
    // second still counts as pending.
    const std::time_t current = now();
    for (auto it = m_pending.begin(); it != m_pending.end();)
        it = it->second < current ? m_pending.erase(it) : ++it;
    return static_cast<int>(m_pending.size());
}

bool Notification::reportMissing(bool ok) const {
    if (!ok) KZS::qx_alert_user("Notifications Configuration Error", "Missing attributes for " + m_id + "\n");
    return ok;
}

// The value is a long long so that a product of two settings can be checked without being narrowed
// first.
bool Notification::checkRange(const char* key, long long value, long long min, long long max) const {
    const bool inRange = value >= min && value <= max;
    if (!inRange)
        KZS::qx_alert_user("Notifications Configuration Error",
                           std::string(key) + " of " + m_id + " is out of range\n");
    return inRange;
}

std::time_t Notification::now() { return KZS::SystemTime::secondsSinceEpoch(); }

std::tm Notification::localTimeOf(std::time_t time) {
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would return a shared buffer that
    // a later call overwrites.
    localtime_r(&time, &local);
    return local;
}

std::time_t Notification::localTimeIn(int days, int hour) {
    std::tm local = localTimeOf(now());
    // Calendar days, and the zone's summer time of that day: 86400-second steps would shift
    // the hour across a change of summer time.
    local.tm_mday += days;
    local.tm_hour = hour;
    local.tm_isdst = -1;
    // mktime normalises a day beyond the month's end: 30 January plus 5 days is passed as 35
    // January and becomes 4 February.
    return std::mktime(&local);
}

std::string Notification::textFor(const Parameters& params) const {
    std::string text = m_message;
    // Replacements run in key order, each on the result of the one before, so a key that occurs in
    // an earlier value is replaced too.
    for (const auto& [key, value] : params) text = qxUtils::cUtilities::findReplace(text, key, value);
    return text;
}

std::string Notification::repeatId(int repeat) const { return m_id + std::to_string(repeat); }

// Both settings are needed: with 0 days between them, the repeats would all fall on the first
// moment.
bool Notification::repeats() const { return m_repeats > 0 && m_daysBetweenRepeats > 0; }
