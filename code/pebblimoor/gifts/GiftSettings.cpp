/*
 * Reads one level's gift numbers from its settings dictionary and hands them out unchanged. init
 * zeroes the three values but keeps the level index, which build uses for the reader's section
 * name and for the alert.
 */
#include "code/pebblimoor/gifts/GiftSettings.h"

#include <string>

#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"

GiftSettings::GiftSettings(int levelIndex)
    : m_levelIndex(levelIndex), m_minPrize(0), m_maxPrize(0), m_period(0) {}

void GiftSettings::init() {
    m_minPrize = 0;
    m_maxPrize = 0;
    m_period = 0;
}

bool GiftSettings::build(qxzorb::QXDictionary* settings) {
    const std::string name = "Gift" + std::to_string(m_levelIndex);
    bool ok = QXDictUtils::readIntFromDictionary(settings, name, "MinPrize", false, m_minPrize);
    // The &= form evaluates every read even after one has failed, so a single build tries all
    // three keys.
    ok &= QXDictUtils::readIntFromDictionary(settings, name, "MaxPrize", false, m_maxPrize);
    ok &= QXDictUtils::readIntFromDictionary(settings, name, "Period", false, m_period);
    // One alert covers any number of failed reads.
    if (!ok) {
        KZS::qx_alert_user("Level Configuration Error", "Error reading or missing keys for Gift at level " +
                                                            std::to_string(m_levelIndex) + "\n");
    }
    return ok;
}

int GiftSettings::getMinPrize() const { return m_minPrize; }

int GiftSettings::getMaxPrize() const { return m_maxPrize; }

int GiftSettings::getPeriod() const { return m_period; }
