/*
 * Loads one value range with its animations from configuration and later answers a value inside it
 * with a random pick. build has to run first, since it fills the limits, description and list that
 * getAnimation only reads. It appends to the list, so a second build on the same object would keep
 * the earlier animations too.
 */
#include "code/pebblimoor/idle/Case.h"

#include <cstdlib>

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

Case::Case() : m_minValue(0), m_maxValue(0) {}

bool Case::build(qxzorb::QXDictionary* caseDict, const std::string& ruleId) {
    bool ok = QXDictUtils::readIntFromDictionary(caseDict, ruleId, "MinValue", kRequiredKey, m_minValue);
    // The read stands to the left of && ok, so it runs even after an earlier failure and one pass
    // covers every key.
    ok = QXDictUtils::readIntFromDictionary(caseDict, ruleId, "MaxValue", kRequiredKey, m_maxValue) && ok;
    ok =
        QXDictUtils::readStringFromDictionary(caseDict, ruleId, "Description", kOptionalKey, m_description) &&
        ok;
    ok = buildAnimations(caseDict) && ok;
    if (!ok)
        KZS::qx_alert_user("Idle Configuration Error",
                           "Error reading or missing keys for case for " + ruleId + "\n");
    return ok;
}

bool Case::buildAnimations(qxzorb::QXDictionary* caseDict) {
    auto* animations = dynamic_cast<qxzorb::QXArray*>(caseDict->objectForKey("Animations"));
    if (!animations) return false;
    for (std::size_t i = 0; i < animations->count(); ++i) {
        auto* key = dynamic_cast<qxzorb::QXString*>(animations->objectAtIndex(i));
        QX_ASSERT(key);
        if (key) m_animations.push_back(key->getString());
    }
    return true;
}

std::string Case::getAnimation(int value, std::string& description) const {
    // A range without animations has nothing to show, so the next range or rule decides.
    if (value < m_minValue || value > m_maxValue || m_animations.empty()) return "";
    // The modulo keeps the index inside the list: with 3 animations a draw of 7 gives index 1. The
    // emptiness check above also keeps the divisor from being zero.
    const auto r = static_cast<unsigned long>(lrand48()) % m_animations.size();
    description = m_description;
    return m_animations[r];
}
