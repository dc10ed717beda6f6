#pragma once

#include "code/pebblimoor/bonus/HolidayDate.h"

namespace KZS {
class Clock;
}
namespace qxzorb {
class QXDictionary;
}

// A yearly holiday window ("Holiday": "StartDate" to "EndDate") and the countdown to it.
class Holiday {
public:
    explicit Holiday(KZS::Clock& clock);

    void init();
    bool build(qxzorb::QXDictionary* holiday);

    // Days until the window opens; 0 from its first to its last day, and without a window.
    int getDaysTillHoliday() const;

private:
    HolidayDate m_startDate;
    HolidayDate m_endDate;
};
