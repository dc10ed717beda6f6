/*
 * Turns a configured day, month, hour and optional year into one local moment and hands it to the
 * base class for scheduling. build() reads the attributes, fills in a missing year and then
 * validates the whole date; schedule(params) relies on those checked fields and does not test them
 * again. The year is fixed at build time, so a date that passes later does not roll over until the
 * next build. The base class still refuses a moment that is past or outside its hours.
 */
#include "code/pebblimoor/reminders/DateAndHourNotification.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXDictionary.h"

using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

namespace {
const int kDefaultHour = 12;
const int kFirstYear = 1970;
}  // namespace

DateAndHourNotification::DateAndHourNotification(const std::string& id)
    : Notification(id), m_dayOfMonth(0), m_month(0), m_year(0), m_hourOfDay(kDefaultHour) {}

void DateAndHourNotification::init() {
    Notification::init();
    m_dayOfMonth = 0;
    m_month = 0;
    m_year = 0;
    m_hourOfDay = kDefaultHour;
}

bool DateAndHourNotification::build(qxzorb::QXDictionary* entry) {
    bool hasYear = false;
    bool ok = Notification::build(entry);
    ok &= readDate(entry, hasYear);
    // The year has to be settled before the checks below: both the range test and the length of
    // February depend on it.
    if (!hasYear) m_year = nextYearOfDate();
    // A missing attribute ends the check here, before the range test can raise a second alert. The
    // latest year accepted is the current one plus 1830 / 366 = 5.
    if (!reportMissing(ok) || !checkRange("Year", m_year, kFirstYear, currentYear() + kMaxDaysAhead / 366))
        return false;
    if (!isValidDate()) {
        KZS::qx_alert_user("Notifications Configuration Error",
                           "Wrong attribute values for  " + getId() + "\n");
        return false;
    }
    return true;
}

bool DateAndHourNotification::readDate(qxzorb::QXDictionary* entry, bool& hasYear) {
    bool ok = QXDictUtils::readIntFromDictionary(entry, getId(), "DayOfMonth", kRequiredKey, m_dayOfMonth);
    ok &= QXDictUtils::readIntFromDictionary(entry, getId(), "Month", kRequiredKey, m_month);
    ok &= QXDictUtils::readIntFromDictionary(entry, getId(), "Year", kOptionalKey, m_year);
    ok &= QXDictUtils::readIntFromDictionary(entry, getId(), "HourOfDay", kOptionalKey, m_hourOfDay);
    hasYear = entry->objectForKey("Year") != nullptr;
    return ok;
}

// This year, or the next when the date has passed already this year.
int DateAndHourNotification::nextYearOfDate() const {
    const std::tm today = localTimeOf(now());
    const int month = today.tm_mon + 1;
    // Today itself does not count as passed: on 10 March, 9 March gives next year, while 10 March
    // gives this year whatever the hour.
    const bool passed = m_month < month || (m_month == month && m_dayOfMonth < today.tm_mday);
    return passed ? currentYear() + 1 : currentYear();
}

int DateAndHourNotification::currentYear() { return localTimeOf(now()).tm_year + 1900; }

bool DateAndHourNotification::isValidDate() const {
    return m_month >= 1 && m_month <= 12 && m_hourOfDay >= 0 && m_hourOfDay <= 23 && m_dayOfMonth >= 1 &&
           m_dayOfMonth <= numberOfDaysInMonth(m_month, m_year);
}

std::string DateAndHourNotification::getType() const { return "DateAndHour"; }

// A delay is refused without effect, since the moment comes from the configured date.
bool DateAndHourNotification::schedule(int, const Parameters&) { return false; }

// The current minutes and seconds are kept.
bool DateAndHourNotification::schedule(const Parameters& params) {
    std::tm local = localTimeOf(now());
    // std::tm counts years from 1900 and months from 0, so both fields are converted from their
    // calendar values.
    local.tm_year = m_year - 1900;
    local.tm_mon = m_month - 1;
    local.tm_mday = m_dayOfMonth;
    local.tm_hour = m_hourOfDay;
    local.tm_isdst = -1;  // the summer time of that date, not of today: the hour stays put
    return schedule(std::mktime(&local), params);
}

int DateAndHourNotification::numberOfDaysInMonth(int month, int year) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2: {
            // Century years are leap only when divisible by 400: 2000 has 29 days in February,
            // 2100 has 28.
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            return leap ? 29 : 28;
        }
        default:
            return 31;
    }
}
