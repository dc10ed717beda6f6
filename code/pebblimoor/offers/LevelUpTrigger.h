#pragma once

#include "code/pebblimoor/offers/BasicTrigger.h"

// A window that opens when the pet levels up; its start is stored while it is active.
class LevelUpTrigger : public BasicTrigger {
public:
    bool build(qxzorb::QXDictionary* trigger) override;
    // The stored start, or one second ago.
    boost::posix_time::ptime getNextScheduledDate() const override;

    // The start of a window opening now.
    static boost::posix_time::ptime startingNow();
};
