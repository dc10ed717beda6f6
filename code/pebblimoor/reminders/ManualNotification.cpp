/*
 * Schedules a reminder after a delay the caller gives, raised to a configured minimum. The form
 * without a delay is refused, as nothing configured says when to go out.
 */
#include "code/pebblimoor/reminders/ManualNotification.h"

#include <algorithm>

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"

namespace {
const int kMinutesPerDay = 24 * 60;
}

ManualNotification::ManualNotification(const std::string& id) : Notification(id), m_minDelayInMinutes(0) {}

void ManualNotification::init() {
    Notification::init();
    m_minDelayInMinutes = 0;
}

bool ManualNotification::build(qxzorb::QXDictionary* entry) {
    bool ok = Notification::build(entry);
    ok &= QXDictUtils::readIntFromDictionary(entry, getId(), "MinDelayInMinutes",
                                             ConfigurationSection::kOptionalKey, m_minDelayInMinutes);
    return reportMissing(ok) &&
           checkRange("MinDelayInMinutes", m_minDelayInMinutes, 0, kMaxDaysAhead * kMinutesPerDay);
}

std::string ManualNotification::getType() const { return "Manual"; }

bool ManualNotification::schedule(int delaySeconds, const Parameters& params) {
    // The minimum is in minutes, the delay in seconds: with a minimum of 30, a delay of 600
    // becomes 1800 and 7200 stays.
    const std::time_t delay = std::max<std::time_t>(delaySeconds, 60 * std::time_t{m_minDelayInMinutes});
    // The argument must stay a time_t to reach the base overload; an int would call this method
    // again.
    return schedule(now() + delay, params);
}

bool ManualNotification::schedule(const Parameters&) { return false; }
