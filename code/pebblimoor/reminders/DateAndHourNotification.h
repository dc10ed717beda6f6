#pragma once

#include "code/pebblimoor/reminders/Notification.h"

// A reminder on a calendar date at a fixed hour; without a configured year, on the date's
// next occurrence when the model is built.
class DateAndHourNotification : public Notification {
public:
    explicit DateAndHourNotification(const std::string& id);

    void init() override;
    bool build(qxzorb::QXDictionary* entry) override;
    std::string getType() const override;
    using Notification::schedule;
    bool schedule(int delaySeconds, const Parameters& params) override;
    bool schedule(const Parameters& params) override;

    static int numberOfDaysInMonth(int month, int year);

private:
    bool readDate(qxzorb::QXDictionary* entry, bool& hasYear);
    int nextYearOfDate() const;
    static int currentYear();
    bool isValidDate() const;

    int m_dayOfMonth;
    int m_month;
    int m_year;
    int m_hourOfDay;
};
