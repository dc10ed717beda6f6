#pragma once

#include "code/pebblimoor/reminders/Notification.h"

// A reminder on a day of the week at a fixed hour, at the earliest after a number of days
// without play.
class DayAndHourNotification : public Notification {
public:
    explicit DayAndHourNotification(const std::string& id);

    void init() override;
    bool build(qxzorb::QXDictionary* entry) override;
    std::string getType() const override;
    using Notification::schedule;
    bool schedule(int delaySeconds, const Parameters& params) override;
    bool schedule(const Parameters& params) override;

private:
    int m_dayOfWeek;  // 1 (Sunday) to 7 (Saturday)
    int m_hourOfDay;
    int m_hasntPlayedDays;
};
