#pragma once

#include "code/pebblimoor/offers/BasicTrigger.h"

// A window that opens every week on a weekday at an hour.
class WeekendTrigger : public BasicTrigger {
public:
    WeekendTrigger();

    // Fails for a weekday outside 0 (Sunday) to 6.
    bool build(qxzorb::QXDictionary* trigger) override;
    // This week's start, last week's while that window still runs, next week's once this one ended.
    boost::posix_time::ptime getNextScheduledDate() const override;

private:
    int m_dayOfWeek;
    int m_startHour;
};
