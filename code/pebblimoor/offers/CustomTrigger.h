#pragma once

#include "code/pebblimoor/offers/BasicTrigger.h"

// A window that opens every year on a calendar date at an hour.
class CustomTrigger : public BasicTrigger {
public:
    CustomTrigger();

    // Fails for a day and month that form no date of a common year.
    bool build(qxzorb::QXDictionary* trigger) override;
    // This year's start, or next year's once this year's window has ended.
    boost::posix_time::ptime getNextScheduledDate() const override;

private:
    boost::posix_time::ptime startIn(int year) const;

    int m_month;
    int m_day;
    int m_startHour;
};
