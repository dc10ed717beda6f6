/*
 * Schedules a reminder a configured number of calendar days after the call, at a configured hour.
 * build() must have filled both settings first; the base class then decides whether the moment is
 * acceptable.
 */
#include "code/pebblimoor/reminders/DelayAndHourNotification.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"

using ConfigurationSection::kRequiredKey;

DelayAndHourNotification::DelayAndHourNotification(const std::string& id)
    : Notification(id), m_delayInDays(0), m_hourOfDay(0) {}

void DelayAndHourNotification::init() {
    Notification::init();
    m_delayInDays = 0;
    m_hourOfDay = 0;
}

bool DelayAndHourNotification::build(qxzorb::QXDictionary* entry) {
    bool ok = Notification::build(entry);
    ok &= QXDictUtils::readIntFromDictionary(entry, getId(), "DelayInDays", kRequiredKey, m_delayInDays);
    ok &= QXDictUtils::readIntFromDictionary(entry, getId(), "HourOfDay", kRequiredKey, m_hourOfDay);
    return reportMissing(ok && m_hourOfDay >= 0 && m_hourOfDay <= 24) &&
           checkRange("DelayInDays", m_delayInDays, 0, kMaxDaysAhead);
}

std::string DelayAndHourNotification::getType() const { return "DelayAndHour"; }

bool DelayAndHourNotification::schedule(int, const Parameters&) { return false; }

// The current minutes and seconds are kept.
bool DelayAndHourNotification::schedule(const Parameters& params) {
    // With 2 days and hour 18, a call on Monday at 10:15 gives Wednesday at 18:15. With 0 days and
    // an hour already gone, the moment is past and the base class refuses it.
    return schedule(localTimeIn(m_delayInDays, m_hourOfDay), params);
}
