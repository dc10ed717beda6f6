/*
 * Reads from one configuration entry the level and the speed of a need's change during sleep;
 * build fills both fields, which start at zero, and the getters hand them out.
 */
#include "code/pebblimoor/needs/OnGameSleepChangePoints.h"

#include "common/services/QXDictionaryUtils.h"

OnGameSleepChangePoints::OnGameSleepChangePoints() : m_minLevel(0), m_changePoints(0.0f) {}

bool OnGameSleepChangePoints::build(qxzorb::QXDictionary* entry) {
    bool ok =
        QXDictUtils::readIntFromDictionary(entry, "OnGameSleepChangePoints", "MinLevel", false, m_minLevel);
    // Combined with &=, so ChangePoints is read even when MinLevel failed.
    ok &= QXDictUtils::readFloatFromDictionary(entry, "OnGameSleepChangePoints", "ChangePoints", false,
                                               m_changePoints);
    return ok;
}

int OnGameSleepChangePoints::getMinLevel() const { return m_minLevel; }

float OnGameSleepChangePoints::getChangePoints() const { return m_changePoints; }
