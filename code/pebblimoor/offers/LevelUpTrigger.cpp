/*
 * Supplies the level-up window's start from the stored User_StartHour value, falling back to the
 * current time.
 */
#include "code/pebblimoor/offers/LevelUpTrigger.h"

#include "code/pebblimoor/offers/TimeConvertor.h"
#include "kzs/UserDataCloudAdapter.h"

using boost::posix_time::ptime;

bool LevelUpTrigger::build(qxzorb::QXDictionary* trigger) { return buildCommon(trigger, "levelup"); }

ptime LevelUpTrigger::getNextScheduledDate() const {
    const ptime stored =
        TimeConvertor::timeFromString(KZS::UserDataCloudAdapter::instance()->get("User_StartHour"));
    return stored.is_not_a_date_time() ? startingNow() : stored;
}

// The second taken off makes the window open at once, because isInTimeFrame needs a start strictly
// before now.
ptime LevelUpTrigger::startingNow() { return now() - boost::posix_time::seconds(1); }
