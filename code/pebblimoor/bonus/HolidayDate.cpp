/*
 * Finds the next occurrence of a month and day by trying this year and then later ones against the
 * clock's date. A date is usable only after build() has read valid numbers; the zeros set by the
 * constructor and init() count as invalid.
 */
#include "code/pebblimoor/bonus/HolidayDate.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/Clock.h"

using ConfigurationSection::kRequiredKey;

namespace {
// A leap year comes at least once in this many years (2096 to 2104 holds none).
const int kYearsToSearch = 9;
// Checking against a leap year lets 29 February through.
const int kLeapYear = 2000;
}  // namespace

HolidayDate::HolidayDate(KZS::Clock& clock) : m_clock(clock), m_month(0), m_day(0) {}

void HolidayDate::init() {
    m_month = 0;
    m_day = 0;
}

bool HolidayDate::build(qxzorb::QXDictionary* dateDict) {
    bool ok = QXDictUtils::readIntFromDictionary(dateDict, "Holiday", "Month", kRequiredKey, m_month);
    // The read stands before "&& ok" so that Day is read even when Month failed.
    ok = QXDictUtils::readIntFromDictionary(dateDict, "Holiday", "Day", kRequiredKey, m_day) && ok;
    return ok && isValid();
}

bool HolidayDate::isValid() const {
    if (m_month < 1 || m_month > 12 || m_day < 1) return false;
    const auto month = static_cast<unsigned short>(m_month);
    return m_day <= boost::gregorian::gregorian_calendar::end_of_month_day(kLeapYear, month);
}

int HolidayDate::getDaysTillHoliday() const {
    if (!isValid()) return 0;
    const boost::gregorian::date today = m_clock.getLocalTime().date();
    const auto month = static_cast<unsigned short>(m_month);
    for (int year = today.year(); year <= today.year() + kYearsToSearch; ++year) {
        const auto y = static_cast<unsigned short>(year);
        // Boost throws when asked to construct a date that doesn't exist, so such years are
        // skipped first.
        if (m_day > boost::gregorian::gregorian_calendar::end_of_month_day(y, month)) continue;
        const boost::gregorian::date candidate(y, month, static_cast<unsigned short>(m_day));
        // On 2 March 2013, 1 March is already past, so 2014 gives 364.
        if (candidate >= today) return static_cast<int>((candidate - today).days());
    }
    return 0;
}
