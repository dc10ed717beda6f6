/*
 * Combines two yearly dates into a window and derives the countdown by comparing the days left to
 * each.
 */
#include "code/pebblimoor/bonus/Holiday.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "qxzorb/QXDictionary.h"

namespace {
const char* const kSection = "Holiday";
}

Holiday::Holiday(KZS::Clock& clock) : m_startDate(clock), m_endDate(clock) {}

void Holiday::init() {
    m_startDate.init();
    m_endDate.init();
}

bool Holiday::build(qxzorb::QXDictionary* holiday) {
    auto* start = ConfigurationSection::dictionaryOrRefuse(holiday, kSection, "StartDate");
    auto* end = ConfigurationSection::dictionaryOrRefuse(holiday, kSection, "EndDate");
    if (!start || !end) return false;
    // Both dates are built even if the first fails.
    const bool startBuilt = m_startDate.build(start);
    return m_endDate.build(end) && startBuilt;
}

// Inside the window the next start is further away than the end.
int Holiday::getDaysTillHoliday() const {
    // For 24 December to 2 January, 20 December gives 4 and 13, so 4; 26 December gives 363 and 7,
    // so 0.
    const int toStart = m_startDate.getDaysTillHoliday();
    const int toEnd = m_endDate.getDaysTillHoliday();
    return toStart != 0 && toEnd != 0 && toStart < toEnd ? toStart : 0;
}
