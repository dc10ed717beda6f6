#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>

namespace qxzorb {
class QXDictionary;
}

// What opens a special-offer window: when the window starts (each kind decides), how long it
// lasts in whole hours, its priority among open windows (smaller wins) and the offer type it
// gives. Times are local wall-clock times in whole seconds.
class BasicTrigger {
public:
    // The priority of a trigger whose window is closed.
    static constexpr int kClosedPriority = 10000;

    BasicTrigger();
    virtual ~BasicTrigger() = default;

    virtual bool build(qxzorb::QXDictionary* trigger) = 0;
    virtual boost::posix_time::ptime getNextScheduledDate() const = 0;

    bool isInTimeFrame() const;
    int getTriggerPriority() const;
    boost::posix_time::ptime getEndDate() const;
    int getRemainingTimeInSeconds() const;
    std::string getOfferType() const;
    std::string getLocalNotification() const;

    static boost::posix_time::ptime now();

protected:
    // Reads the keys every trigger has; true when the counted ones were read.
    bool buildCommon(qxzorb::QXDictionary* trigger, const std::string& label);
    boost::posix_time::hours getDuration() const;

private:
    int m_priority;
    float m_durationHours;
    std::string m_localNotification;
    std::string m_offerType;
};
