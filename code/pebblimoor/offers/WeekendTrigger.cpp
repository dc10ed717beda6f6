/*
 * Reads a weekly window's weekday and hour, then works out from the current time which week's
 * opening applies.
 */
#include "code/pebblimoor/offers/WeekendTrigger.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"

using boost::posix_time::ptime;
using ConfigurationSection::kOptionalKey;

namespace {
const char* const kLabel = "weekend";
}

WeekendTrigger::WeekendTrigger() : m_dayOfWeek(5), m_startHour(0) {}

bool WeekendTrigger::build(qxzorb::QXDictionary* trigger) {
    bool ok = buildCommon(trigger, kLabel);
    ok &= QXDictUtils::readIntFromDictionary(trigger, kLabel, "DayOfWeek", kOptionalKey, m_dayOfWeek);
    ok &= QXDictUtils::readIntFromDictionary(trigger, kLabel, "StartHour", kOptionalKey, m_startHour);
    if (m_dayOfWeek < 0 || m_dayOfWeek > 6) {
        KZS::qx_alert_user("SpecialOffers Configuration Error", "Wrong attribute values for weekend\n");
        return false;
    }
    return ok;
}

ptime WeekendTrigger::getNextScheduledDate() const {
    // One second back, so that a window still counts at the exact moment of its end.
    const ptime reference = now() - boost::posix_time::seconds(1);
    const int weekday = reference.date().day_of_week();
    ptime start(reference.date() + boost::gregorian::days(m_dayOfWeek - weekday),
                boost::posix_time::hours(m_startHour));
    const ptime end = start + getDuration();
    const boost::gregorian::days week(7);
    // A window running past Saturday ends on a lower weekday than it starts. Friday 00:00 plus 60
    // hours ends Sunday 12:00: on Sunday at 10:00 start is the coming Friday, but last week's end,
    // today at 12:00, is still ahead, so start moves back.
    if (m_dayOfWeek > end.date().day_of_week()) {
        if (reference < end - week) start -= week;
    } else if (end < reference) {
        start += week;
    }
    return start;
}
