/*
 * Reads how many units a purchase adds and a boost fills up to, then changes the tool's count by
 * them. Building comes first, since it sets both numbers.
 */
#include "code/pebblimoor/tools/ConsumableTool.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/ScoreInterface.h"

bool ConsumableTool::build(qxzorb::QXDictionary* toolDict) {
    using ConfigurationSection::kOptionalKey;
    using ConfigurationSection::kRequiredKey;
    bool built = Tool::build(toolDict);
    // The &= does not short-circuit, so the remaining keys are read even after an earlier one
    // failed.
    built &=
        QXDictUtils::readIntFromDictionary(toolDict, getId(), "IncreaseUnits", kRequiredKey, m_increaseUnits);
    built &= QXDictUtils::readIntFromDictionary(toolDict, getId(), "BoostUnits", kOptionalKey, m_boostUnits);
    if (!built) {
        alertBuildFailure();
        return false;
    }
    // A negative value, such as the initial -1, makes a boost fill up to one purchase.
    if (m_boostUnits < 0) m_boostUnits = m_increaseUnits;
    return true;
}

void ConsumableTool::increaseCount() { m_count.increaseValue(m_increaseUnits); }

bool ConsumableTool::boostCount(const std::string& location) {
    if (!locationMatch(location)) return false;
    int count = getCount();
    if (count >= m_boostUnits) return false;
    // Only the gap is added: a count of 3 with 10 boost units gains 7.
    m_count.increaseValue(m_boostUnits - count);
    return true;
}

bool ConsumableTool::consume() { return takeOne(); }

int ConsumableTool::getIncreaseUnits() const { return m_increaseUnits; }

bool ConsumableTool::isConsumableTool() const { return true; }
