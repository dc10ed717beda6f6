#include "code/pebblimoor/tools/PricePerLevel.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"

namespace {

const char* const kSectionName = "PricePerLevel";

}  // namespace

bool PricePerLevel::build(qxzorb::QXDictionary* stepDict) {
    using ConfigurationSection::kRequiredKey;
    bool built =
        QXDictUtils::readIntFromDictionary(stepDict, kSectionName, "MinLevel", kRequiredKey, m_minLevel);
    built &= QXDictUtils::readIntFromDictionary(stepDict, kSectionName, "TimeMultiplier", kRequiredKey,
                                                m_timeMultiplier);
    if (built && m_timeMultiplier == 0) {
        KZS::qx_alert_user("Tool Configuration Error", "TimeMultiplier inside PricePerLevel must not be 0\n");
        return false;
    }
    return built;
}

int PricePerLevel::getMinLevel() const { return m_minLevel; }

int PricePerLevel::getTimeMultiplier() const { return m_timeMultiplier; }

int PricePerLevel::getPrice(int seconds) const { return seconds / m_timeMultiplier + 1; }
