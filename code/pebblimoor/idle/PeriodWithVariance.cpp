/*
 * Supplies a randomised interval around a configured period and counts how far a want has
 * intensified. init sets the defaults and build overrides them from the dictionary. Callers raise
 * and reset the counter, which is read back as a percentage of the maximum.
 */
#include "code/pebblimoor/idle/PeriodWithVariance.h"

#include <algorithm>
#include <cstdlib>

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"

using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

namespace {
const float kDefaultPeriod = 30.0f;
const char* const kAlertTitle = "BabyWants Configuration Error";
}  // namespace

// During construction the call reaches this class's init even for a derived object, so an override
// would not run here.
PeriodWithVariance::PeriodWithVariance(const std::string& id) : m_id(id) { init(); }

void PeriodWithVariance::init() {
    m_period = kDefaultPeriod;
    m_variance = 0.0f;
    m_intense = false;
    m_intenseMaxCount = 1;
    m_intensityCount = 0;
}

bool PeriodWithVariance::build(qxzorb::QXDictionary* periodDict) {
    bool ok = QXDictUtils::readFloatFromDictionary(periodDict, m_id, "Period", kOptionalKey, m_period);
    ok = QXDictUtils::readFloatFromDictionary(periodDict, m_id, "Variance", kOptionalKey, m_variance) && ok;
    // The results of these two reads are not folded into ok, so a failure in either does not fail
    // the build.
    QXDictUtils::readBoolFromDictionary(periodDict, m_id, "IntenseWant", kRequiredKey, m_intense);
    QXDictUtils::readIntFromDictionary(periodDict, m_id, "IntenseMaxCount", kRequiredKey, m_intenseMaxCount);
    if (!ok) {
        KZS::qx_alert_user(kAlertTitle, "Missing attributes for " + m_id + "\n");
        return false;
    }
    // Equality is allowed: with period and variance both 30, the shortest interval getPeriod can
    // draw is still 1.
    if (m_period < m_variance) {
        KZS::qx_alert_user(kAlertTitle, "Variance is bigger than Period for " + m_id + "\n");
        return false;
    }
    return true;
}

float PeriodWithVariance::getPeriod() const {
    // A variance too small to give two whole draws (below 0.5) leaves nothing to draw from.
    const auto span = static_cast<long>(2.0f * m_variance);
    if (span < 1) return m_period;
    const long r = lrand48() % span;
    // With period 30 and variance 5 the span is 10 and r runs from 0 to 9, so the result lies
    // between 35 and 26 in whole steps.
    return m_period + m_variance - static_cast<float>(r);
}

bool PeriodWithVariance::isIntense() const { return m_intense; }

int PeriodWithVariance::getIntensityPercentage() const {
    // A maximum below one is reached by the first step.
    const int maxCount = std::max(m_intenseMaxCount, 1);
    // Integer division would give 0 until the maximum is reached; in float, 1 of 4 yields 25. The
    // counter itself has no cap, hence the limit of 100 below.
    const int percentage =
        static_cast<int>(static_cast<float>(m_intensityCount) / static_cast<float>(maxCount) * 100.0f);
    return std::min(percentage, 100);
}

void PeriodWithVariance::increaseIntensity() { ++m_intensityCount; }

void PeriodWithVariance::resetIntensity() { m_intensityCount = 0; }
