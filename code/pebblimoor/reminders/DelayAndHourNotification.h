#pragma once

#include "code/pebblimoor/reminders/Notification.h"

// A reminder that goes out a number of days later at a fixed hour of the day.
class DelayAndHourNotification : public Notification {
public:
    explicit DelayAndHourNotification(const std::string& id);

    void init() override;
    bool build(qxzorb::QXDictionary* entry) override;
    std::string getType() const override;
    using Notification::schedule;
    bool schedule(int delaySeconds, const Parameters& params) override;
    bool schedule(const Parameters& params) override;

private:
    int m_delayInDays;
    int m_hourOfDay;
};
