/*
 * Loads a set of named periods together with a minimum level and a flag, then forwards each
 * request to the period asked for. The two settings share one dictionary with the periods, so
 * buildPeriods takes every other key to be a period. Requests about a period's length or intensity
 * go through findPeriod, which handles an unknown id; the intensity counts themselves live in the
 * period objects.
 */
#include "code/pebblimoor/idle/Timing.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/idle/PeriodWithVariance.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXDictionary.h"

using ConfigurationSection::kOptionalKey;

namespace {
const char* const kMinLevelKey = "MinLevel";
const char* const kWantForcedKey = "ShowAnyWantOnNeedFull";
}  // namespace

Timing::Timing() : m_minLevel(0), m_wantForced(false) {}

bool Timing::build(qxzorb::QXDictionary* timingDict) {
    bool ok =
        QXDictUtils::readIntFromDictionary(timingDict, "Timing", kMinLevelKey, kOptionalKey, m_minLevel);
    ok = QXDictUtils::readBoolFromDictionary(timingDict, "Timing", kWantForcedKey, kOptionalKey,
                                             m_wantForced) &&
         ok;
    ok = buildPeriods(timingDict) && ok;
    if (!ok)
        KZS::qx_alert_user("Baby Wants Configuration Error", "Error reading or missing keys for Timing\n");
    return ok;
}

bool Timing::buildPeriods(qxzorb::QXDictionary* timingDict) {
    for (const std::string& key : timingDict->keys()) {
        // Without this skip the two plain settings would be looked up as period dictionaries.
        // Another setting that is not a period would have to be excluded here as well.
        if (key == kMinLevelKey || key == kWantForcedKey) continue;
        qxzorb::QXDictionary* periodDict =
            ConfigurationSection::entry(timingDict, key, "BabyWants Configuration Error", "period");
        if (!periodDict) return false;
        auto period = std::make_shared<PeriodWithVariance>(key);
        // A period enters the map only after it has built, so a failed one cannot be looked up;
        // those stored before it remain.
        if (!period->build(periodDict)) return false;
        // The map holds shared pointers, so a copy of a Timing shares its periods, intensity
        // counts included. Building the same key again puts a new period in place, with its count
        // back at 0.
        m_periods[key] = period;
    }
    return true;
}

// The map keeps ownership, so the pointer is good only while its entry stays. It is non-const
// although the method is const, which increaseIntensity and resetIntensity rely on to change the
// count.
PeriodWithVariance* Timing::findPeriod(const std::string& periodId) const {
    auto itr = m_periods.find(periodId);
    QX_ASSERT(itr != m_periods.end());
    return itr == m_periods.end() ? nullptr : itr->second.get();
}

int Timing::getMinLevel() const { return m_minLevel; }

bool Timing::isWantForced() const { return m_wantForced; }

bool Timing::doesPeriodExists(const std::string& periodId) const { return m_periods.count(periodId) > 0; }

// Each call draws a new random length, so a caller that needs the same interval twice must keep
// the result.
float Timing::getPeriod(const std::string& periodId) const {
    const PeriodWithVariance* period = findPeriod(periodId);
    return period ? period->getPeriod() : 0.0f;
}

bool Timing::isIntense(const std::string& periodId) const {
    const PeriodWithVariance* period = findPeriod(periodId);
    return period && period->isIntense();
}

int Timing::getIntensityPercentage(const std::string& periodId) const {
    const PeriodWithVariance* period = findPeriod(periodId);
    return period ? period->getIntensityPercentage() : 0;
}

void Timing::increaseIntensity(const std::string& periodId) {
    if (PeriodWithVariance* period = findPeriod(periodId)) period->increaseIntensity();
}

void Timing::resetIntensity(const std::string& periodId) {
    if (PeriodWithVariance* period = findPeriod(periodId)) period->resetIntensity();
}
