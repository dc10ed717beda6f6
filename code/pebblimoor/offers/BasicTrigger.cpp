/*
 * Works out from a start time, which the derived trigger supplies, and a duration whether an offer
 * window is open, when it ends and how much of it is left. Derived classes call buildCommon for
 * the shared keys; the window is computed anew on each query, so the answers change with the
 * clock.
 */
#include "code/pebblimoor/offers/BasicTrigger.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/SystemTime.h"

using boost::posix_time::ptime;
using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

BasicTrigger::BasicTrigger() : m_priority(0), m_durationHours(24.0f) {}

bool BasicTrigger::buildCommon(qxzorb::QXDictionary* trigger, const std::string& label) {
    bool ok = QXDictUtils::readIntFromDictionary(trigger, label, "Priority", kOptionalKey, m_priority);
    ok &=
        QXDictUtils::readFloatFromDictionary(trigger, label, "DurationHours", kOptionalKey, m_durationHours);
    // The result is not counted, so a trigger without a notification text still builds.
    QXDictUtils::readStringFromDictionary(trigger, label, "LocalNotification", kRequiredKey,
                                          m_localNotification);
    ok &= QXDictUtils::readStringFromDictionary(trigger, label, "OfferType", kOptionalKey, m_offerType);
    return ok;
}

bool BasicTrigger::isInTimeFrame() const {
    const ptime current = now();
    // Both ends are exclusive: a window is still closed in the very second it starts.
    return getNextScheduledDate() < current && current < getEndDate();
}

int BasicTrigger::getTriggerPriority() const { return isInTimeFrame() ? m_priority : kClosedPriority; }

ptime BasicTrigger::getEndDate() const { return getNextScheduledDate() + getDuration(); }

int BasicTrigger::getRemainingTimeInSeconds() const {
    return isInTimeFrame() ? static_cast<int>((getEndDate() - now()).total_seconds()) : 0;
}

std::string BasicTrigger::getOfferType() const { return m_offerType; }

std::string BasicTrigger::getLocalNotification() const { return m_localNotification; }

ptime BasicTrigger::now() {
    // Cuts the fraction of a second.
    const ptime local = KZS::SystemTime::localTime();
    return ptime(local.date(), boost::posix_time::seconds(local.time_of_day().total_seconds()));
}

// The fraction of an hour is dropped.
boost::posix_time::hours BasicTrigger::getDuration() const {
    // For example 24.9 gives 24 hours, and 0.5 gives 0, a window that never opens.
    return boost::posix_time::hours(static_cast<int>(m_durationHours));
}
