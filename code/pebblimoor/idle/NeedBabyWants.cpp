/*
 * Holds the settings of a want that is tied to a need. The constructor supplies priority 0 and the
 * limits 90 and 50, and build overrides them from the dictionary. NeedId has no meaningful
 * default, so it is the one required key; the limits are handed out as read, and comparing them
 * with a need value is up to the caller.
 */
#include "code/pebblimoor/idle/NeedBabyWants.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"

using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

NeedBabyWants::NeedBabyWants(const std::string& id)
    : BabyWants(id), m_priority(0), m_upperNeedLimit(90), m_lowerNeedLimit(50) {}

bool NeedBabyWants::build(qxzorb::QXDictionary* wantDict) {
    const std::string& id = getId();
    bool ok = QXDictUtils::readIntFromDictionary(wantDict, id, "Priority", kOptionalKey, m_priority);
    // Reading before && ok lets the later keys be read even when this one fails.
    ok = QXDictUtils::readStringFromDictionary(wantDict, id, "NeedId", kRequiredKey, m_needId) && ok;
    ok = QXDictUtils::readIntFromDictionary(wantDict, id, "NeedUpperLimit", kOptionalKey, m_upperNeedLimit) &&
         ok;
    ok = QXDictUtils::readIntFromDictionary(wantDict, id, "NeedLowerLimit", kOptionalKey, m_lowerNeedLimit) &&
         ok;
    if (!ok) alertMissingAttributes();
    return ok;
}

int NeedBabyWants::getPriority() const { return m_priority; }

const std::string& NeedBabyWants::getNeedId() const { return m_needId; }

int NeedBabyWants::getUpperNeedLimit() const { return m_upperNeedLimit; }

int NeedBabyWants::getLowerNeedLimit() const { return m_lowerNeedLimit; }
