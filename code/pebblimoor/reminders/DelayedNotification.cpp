/*
 * Schedules a reminder a configured number of days after the call, with no hour of its own.
 * build() reads and bounds the delay that schedule(params) uses.
 */
#include "code/pebblimoor/reminders/DelayedNotification.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"

DelayedNotification::DelayedNotification(const std::string& id) : Notification(id), m_delayInDays(0) {}

void DelayedNotification::init() {
    Notification::init();
    m_delayInDays = 0;
}

bool DelayedNotification::build(qxzorb::QXDictionary* entry) {
    bool ok = Notification::build(entry);
    ok &= QXDictUtils::readIntFromDictionary(entry, getId(), "DelayInDays",
                                             ConfigurationSection::kRequiredKey, m_delayInDays);
    return reportMissing(ok) && checkRange("DelayInDays", m_delayInDays, 0, kMaxDaysAhead);
}

std::string DelayedNotification::getType() const { return "Delayed"; }

bool DelayedNotification::schedule(int, const Parameters&) { return false; }

bool DelayedNotification::schedule(const Parameters& params) {
    // The time of day is that of the call: one day from 14:30 is accepted, but one day from 22:00
    // falls outside the base class's hours and is refused.
    return schedule(now() + 86400 * static_cast<std::time_t>(m_delayInDays), params);
}
