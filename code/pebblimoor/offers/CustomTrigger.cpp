/*
 * Computes a yearly window from a configured day, month and hour. build rejects impossible dates,
 * so getNextScheduledDate can construct the start in whichever year it needs.
 */
#include "code/pebblimoor/offers/CustomTrigger.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <stdexcept>

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"

using boost::posix_time::ptime;
using ConfigurationSection::kOptionalKey;

namespace {
const char* const kLabel = "custom";
// Not a leap year, so 29 February is rejected; startIn would throw for it in a common year.
const int kCommonYear = 2015;

bool formsDate(int year, int month, int day) {
    try {
        // Boost's date constructor throws exceptions derived from std::out_of_range for a bad
        // month or day.
        boost::gregorian::date(year, month, day);
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}
}  // namespace

CustomTrigger::CustomTrigger() : m_month(1), m_day(1), m_startHour(0) {}

bool CustomTrigger::build(qxzorb::QXDictionary* trigger) {
    bool ok = buildCommon(trigger, kLabel);
    ok &= QXDictUtils::readIntFromDictionary(trigger, kLabel, "Day", kOptionalKey, m_day);
    ok &= QXDictUtils::readIntFromDictionary(trigger, kLabel, "Month", kOptionalKey, m_month);
    ok &= QXDictUtils::readIntFromDictionary(trigger, kLabel, "StartHour", kOptionalKey, m_startHour);
    if (!formsDate(kCommonYear, m_month, m_day)) {
        KZS::qx_alert_user("SpecialOffers Configuration Error", "Wrong attribute values for custom\n");
        return false;
    }
    return ok;
}

ptime CustomTrigger::getNextScheduledDate() const {
    const ptime current = now();
    const ptime start = startIn(current.date().year());
    const ptime end = start + getDuration();
    // With an end at 10:00:00, this year's start is still returned at 10:00:01 and next year's
    // from 10:00:02. The first test keeps a negative duration from moving the start to next year.
    if (end >= start && end < current - boost::posix_time::seconds(1))
        return startIn(current.date().year() + 1);
    return start;
}

ptime CustomTrigger::startIn(int year) const {
    return ptime(boost::gregorian::date(year, m_month, m_day), boost::posix_time::hours(m_startHour));
}
