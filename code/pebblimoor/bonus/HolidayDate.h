#pragma once

namespace KZS {
class Clock;
}
namespace qxzorb {
class QXDictionary;
}

// A yearly date (month and day) and the days left until it next comes.
class HolidayDate {
public:
    explicit HolidayDate(KZS::Clock& clock);

    void init();
    // Reads "Month" and "Day"; fails for a date no year has.
    bool build(qxzorb::QXDictionary* dateDict);

    // Days from today until the date next comes; 0 on the day itself and for a date never
    // built. 29 February counts to the next year that has it.
    int getDaysTillHoliday() const;

private:
    bool isValid() const;

    KZS::Clock& m_clock;
    int m_month;
    int m_day;
};
