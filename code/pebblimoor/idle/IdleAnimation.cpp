/*
 * Turns one rule dictionary into a list of value ranges and answers a request with an animation
 * for the value the rule watches. build reads the type first, because it decides whether a need id
 * is required, then the priority and the cases. getAnimation later chooses the watched value by
 * that type and asks the ranges in configuration order.
 */
#include "code/pebblimoor/idle/IdleAnimation.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

namespace {
const char* const kMoodType = "Mood";
const char* const kNeedType = "Need";
const char* const kSleepType = "Sleep";
const char* const kAlertTitle = "Idle Configuration Error";
}  // namespace

IdleAnimation::IdleAnimation(const std::string& id, GameCharacterCallbacks& callbacks)
    : m_id(id), m_type(kMoodType), m_priority(0), m_callbacks(callbacks) {}

bool IdleAnimation::build(qxzorb::QXDictionary* ruleDict) {
    bool ok = QXDictUtils::readStringFromDictionary(ruleDict, m_id, "Type", kOptionalKey, m_type);
    // m_type starts as Mood from the constructor, so NeedId is demanded only of a rule that states
    // Need.
    if (m_type == kNeedType)
        ok = QXDictUtils::readStringFromDictionary(ruleDict, m_id, "NeedId", kRequiredKey, m_needId) && ok;
    ok = QXDictUtils::readIntFromDictionary(ruleDict, m_id, "Priority", kRequiredKey, m_priority) && ok;
    ok = buildCases(ruleDict) && ok;
    if (!ok) KZS::qx_alert_user(kAlertTitle, "Error reading or missing keys for " + m_id + "\n");
    return ok;
}

bool IdleAnimation::buildCases(qxzorb::QXDictionary* ruleDict) {
    auto* cases = dynamic_cast<qxzorb::QXArray*>(ruleDict->objectForKey("Cases"));
    if (!cases) return false;
    for (std::size_t i = 0; i < cases->count(); ++i) {
        auto* caseDict = dynamic_cast<qxzorb::QXDictionary*>(cases->objectAtIndex(i));
        if (!caseDict) {
            KZS::qx_alert_user(kAlertTitle, "All idle cases must be dictionaries, but " + m_id + " isn't\n");
            return false;
        }
        Case valueRange;
        // The first bad case ends the reading, but the cases stored before it stay in m_cases.
        if (!valueRange.build(caseDict, m_id)) return false;
        m_cases.push_back(valueRange);
    }
    return true;
}

int IdleAnimation::getPriority() const { return m_priority; }

std::string IdleAnimation::getAnimation(int value, std::string& description) const {
    const int watched = getWatchedValue(value);
    // Ranges may overlap, and the earlier one wins: with 0 to 50 before 40 to 100, a value of 45
    // is answered by the first if it has animations.
    for (const Case& valueRange : m_cases) {
        std::string animation = valueRange.getAnimation(watched, description);
        if (!animation.empty()) return animation;
    }
    return "";
}

int IdleAnimation::getWatchedValue(int moodValue) const {
    if (m_type == kNeedType) return m_callbacks.getNeedValueInPercents(m_needId);
    // Sleep is mapped to 1 or 0, so the case for a sleeping character needs a range that contains
    // 1. A type that is neither Need nor Sleep falls through to the mood value.
    if (m_type == kSleepType) return m_callbacks.isInSleepingMode() ? 1 : 0;
    return moodValue;
}
