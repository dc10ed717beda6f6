/*
 * Reads the numbers of one phase from its dictionary and tells whether a given level falls within
 * its range.
 */
#include "code/pebblimoor/missions/MissionPhases.h"

#include <climits>

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"

using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

namespace {
const char* const kLabel = "Phase";
}

// The maximum level starts at INT_MAX, so the range has no upper end until configuration sets one.
MissionPhases::MissionPhases()
    : m_counter(0), m_minLevel(0), m_maxLevel(INT_MAX), m_rewardAmmount(0), m_skipAmmount(0) {}

bool MissionPhases::build(qxzorb::QXDictionary* phase) {
    // Later keys are read even when an earlier one fails, so a single alert stands for all of
    // them.
    bool ok = QXDictUtils::readIntFromDictionary(phase, kLabel, "Counter", kRequiredKey, m_counter);
    ok &= QXDictUtils::readIntFromDictionary(phase, kLabel, "MinLevel", kRequiredKey, m_minLevel);
    ok &= QXDictUtils::readIntFromDictionary(phase, kLabel, "MaxLevel", kOptionalKey, m_maxLevel);
    ok &= QXDictUtils::readIntFromDictionary(phase, kLabel, "RewardAmmount", kRequiredKey, m_rewardAmmount);
    ok &= QXDictUtils::readIntFromDictionary(phase, kLabel, "SkipAmmount", kRequiredKey, m_skipAmmount);
    if (!ok) KZS::qx_alert_user("MissionPhase Configuration Error", "Missing attributes\n");
    return ok;
}

int MissionPhases::getCounter() const { return m_counter; }

int MissionPhases::getMinLevel() const { return m_minLevel; }

int MissionPhases::getMaxLevel() const { return m_maxLevel; }

int MissionPhases::getRewardAmmount() const { return m_rewardAmmount; }

int MissionPhases::getSkipAmmount() const { return m_skipAmmount; }

// Both ends belong to the range: levels 3 to 5 include 3 and 5 but not 6.
bool MissionPhases::isOpenAt(int level) const { return m_minLevel <= level && level <= m_maxLevel; }
