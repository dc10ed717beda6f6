/*
 * Reads a single level threshold from the configuration and compares levels with it. Until build()
 * has run the threshold is 1; a failed read raises an alert and makes build() return false.
 */
#include "code/pebblimoor/prompts/Announcement.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"

Announcement::Announcement() : m_requiredLevel(1) {}

void Announcement::init() {}

bool Announcement::build(qxzorb::QXDictionary* announcement) {
    const bool ok = QXDictUtils::readIntFromDictionary(announcement, "Announcement", "RequiredLevel",
                                                       ConfigurationSection::kOptionalKey, m_requiredLevel);
    if (!ok) KZS::qx_alert_user("Announcement Configuration Error", "Missing attributes for\n");
    return ok;
}

bool Announcement::gotRequiredLevel(int level) const { return level >= m_requiredLevel; }
