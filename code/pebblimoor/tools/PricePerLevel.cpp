/*
 * Reads one price step from a dictionary and turns a number of seconds into its price. Both keys
 * are required, and the build fails if either read fails.
 */
#include "code/pebblimoor/tools/PricePerLevel.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Log.h"

namespace {

const char* const kSectionName = "PricePerLevel";

}  // namespace

bool PricePerLevel::build(qxzorb::QXDictionary* stepDict) {
    using ConfigurationSection::kRequiredKey;
    bool built =
        QXDictUtils::readIntFromDictionary(stepDict, kSectionName, "MinLevel", kRequiredKey, m_minLevel);
    built &= QXDictUtils::readIntFromDictionary(stepDict, kSectionName, "TimeMultiplier", kRequiredKey,
                                                m_timeMultiplier);
    return built;
}

int PricePerLevel::getMinLevel() const { return m_minLevel; }

int PricePerLevel::getTimeMultiplier() const { return m_timeMultiplier; }

// A step without a time multiplier has no time part to charge: it costs its one unit.
int PricePerLevel::getPrice(int seconds) const {
    // Must come before the division below, which cannot take a zero.
    if (m_timeMultiplier == 0) {
        qxLog(kLogError, "QX", "PricePerLevel: TimeMultiplier 0 from level %d, no time part charged",
              m_minLevel);
        return 1;
    }
    // Integer division drops the remainder: with a multiplier of 60, 59 seconds cost 1 and 60
    // seconds already cost 2.
    return seconds / m_timeMultiplier + 1;
}
