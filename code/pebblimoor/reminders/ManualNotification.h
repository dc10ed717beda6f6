#pragma once

#include "code/pebblimoor/reminders/Notification.h"

// A reminder other parts of the model ask for with a delay (a need running low, a garden
// plot ready, a gift waiting); it never goes out sooner than its minimum delay.
class ManualNotification : public Notification {
public:
    explicit ManualNotification(const std::string& id);

    void init() override;
    bool build(qxzorb::QXDictionary* entry) override;
    std::string getType() const override;
    using Notification::schedule;
    bool schedule(int delaySeconds, const Parameters& params) override;
    bool schedule(const Parameters& params) override;

private:
    int m_minDelayInMinutes;
};
