/*
 * Holds the idle hint delays and withholds them once the level reaches the expiry level.
 * Construction sets defaults, build reads the dictionary over them, and both delay getters pass
 * through the same level check at each call, so a level change takes effect without a rebuild.
 */
#include "code/pebblimoor/hints/AutoHelp.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "common/services/QXDictionaryUtils.h"

using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

namespace {
const char* const kReaderSection = "AutoHelp";
}

AutoHelp::AutoHelp(GameCharacterCallbacks& callbacks) : m_callbacks(callbacks) { init(); }

void AutoHelp::init() {
    m_initialDelay = 4;
    m_periodicDelay = 10;
    m_expiryLevel = 5;
    m_autoMapOnLevelUp = false;
}

bool AutoHelp::build(qxzorb::QXDictionary* autoHelp) {
    bool ok = QXDictUtils::readIntFromDictionary(autoHelp, kReaderSection, "InitialDelay", kOptionalKey,
                                                 m_initialDelay);
    // The read stands before && ok so that it runs even when an earlier one failed; with the
    // operands swapped, later keys would be skipped.
    ok = QXDictUtils::readIntFromDictionary(autoHelp, kReaderSection, "PeriodicDelay", kOptionalKey,
                                            m_periodicDelay) &&
         ok;
    ok = QXDictUtils::readIntFromDictionary(autoHelp, kReaderSection, "ExpiredLevel", kOptionalKey,
                                            m_expiryLevel) &&
         ok;
    // Expected in every table, but its absence only raises the reader's alert.
    QXDictUtils::readBoolFromDictionary(autoHelp, kReaderSection, "AutoHelpMap", kRequiredKey,
                                        m_autoMapOnLevelUp);
    return ok;
}

int AutoHelp::getInitialDelay() const { return delayBeforeExpiry(m_initialDelay); }

int AutoHelp::getPeriodicDelay() const { return delayBeforeExpiry(m_periodicDelay); }

bool AutoHelp::isAutoMapOnLevelUp() const { return m_autoMapOnLevelUp; }

// With the default expiry level 5, level 4 still gets the delay and level 5 gets -1. The map flag
// does not go through this check.
int AutoHelp::delayBeforeExpiry(int delay) const {
    return m_callbacks.getCurrentLevel() < m_expiryLevel ? delay : -1;
}
