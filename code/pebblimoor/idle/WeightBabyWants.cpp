/*
 * Holds a want's weight and level window and decides whether it may be drawn at a given level. The
 * defaults leave the window open from level 0 up but set the weight to -1, so a want that is given
 * no weight is not drawable.
 */
#include "code/pebblimoor/idle/WeightBabyWants.h"

#include <limits>

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"

using ConfigurationSection::kOptionalKey;

WeightBabyWants::WeightBabyWants(const std::string& id)
    : BabyWants(id), m_weight(-1), m_requiredLevel(0), m_expiredLevel(std::numeric_limits<int>::max()) {}

bool WeightBabyWants::build(qxzorb::QXDictionary* wantDict) {
    const std::string& id = getId();
    bool ok = QXDictUtils::readIntFromDictionary(wantDict, id, "Weight", kOptionalKey, m_weight);
    ok = QXDictUtils::readIntFromDictionary(wantDict, id, "RequiredLevel", kOptionalKey, m_requiredLevel) &&
         ok;
    ok = QXDictUtils::readIntFromDictionary(wantDict, id, "ExpiredLevel", kOptionalKey, m_expiredLevel) && ok;
    if (!ok) alertMissingAttributes();
    return ok;
}

int WeightBabyWants::getWeight() const { return m_weight; }

bool WeightBabyWants::isDrawable(int level) const {
    // The window is half open: with a required level of 3 and an expiry level of 6, levels 3, 4
    // and 5 qualify and 6 does not.
    return m_requiredLevel <= level && !isExpired(level) && m_weight >= 1;
}

bool WeightBabyWants::isExpired(int level) const { return level >= m_expiredLevel; }
