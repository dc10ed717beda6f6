/*
 * Schedules a reminder on a given weekday and hour, no sooner than a configured number of days
 * from the call. build() reads and checks the three settings; schedule(params) converts them to a
 * count of calendar days, which localTimeIn() makes a moment for the base class to accept or
 * refuse.
 */
#include "code/pebblimoor/reminders/DayAndHourNotification.h"

#include <algorithm>

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"

using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

DayAndHourNotification::DayAndHourNotification(const std::string& id)
    : Notification(id), m_dayOfWeek(0), m_hourOfDay(0), m_hasntPlayedDays(0) {}

void DayAndHourNotification::init() {
    Notification::init();
    m_dayOfWeek = 0;
    m_hourOfDay = 0;
    m_hasntPlayedDays = 0;
}

bool DayAndHourNotification::build(qxzorb::QXDictionary* entry) {
    bool ok = Notification::build(entry);
    ok &= QXDictUtils::readIntFromDictionary(entry, getId(), "DayOfWeek", kRequiredKey, m_dayOfWeek);
    ok &= QXDictUtils::readIntFromDictionary(entry, getId(), "HourOfDay", kRequiredKey, m_hourOfDay);
    ok &= QXDictUtils::readIntFromDictionary(entry, getId(), "HasntPlayedDays", kOptionalKey,
                                             m_hasntPlayedDays);
    return reportMissing(ok && m_dayOfWeek >= 1 && m_dayOfWeek <= 7 && m_hourOfDay >= 0 &&
                         m_hourOfDay <= 24) &&
           checkRange("HasntPlayedDays", m_hasntPlayedDays, 0, kMaxDaysAhead);
}

std::string DayAndHourNotification::getType() const { return "DayAndHour"; }

bool DayAndHourNotification::schedule(int, const Parameters&) { return false; }

// The first such weekday at least the days without play ahead, at the hour; the current
// minutes and seconds are kept.
bool DayAndHourNotification::schedule(const Parameters& params) {
    const std::tm local = localTimeOf(now());
    // tm_wday counts from Sunday as 0 and the setting from Sunday as 1, hence the + 1. A negative
    // difference means next week: on Wednesday (4), Monday (2) gives -2, then 5 days.
    int untilWeekday = m_dayOfWeek - (local.tm_wday + 1);
    if (untilWeekday < 0) untilWeekday += 7;
    const int atLeast = std::max(m_hasntPlayedDays, untilWeekday);
    // Smallest count not below atLeast that still lands on the weekday. With untilWeekday 5 and 7
    // days without play, atLeast is 7 and the result 13 - (8 % 7) = 12, the Monday after next.
    const int days = atLeast + 6 - ((atLeast + 6 - untilWeekday) % 7);
    return schedule(localTimeIn(days, m_hourOfDay), params);
}
