#pragma once

#include <string>
#include <vector>

#include "code/pebblimoor/idle/Case.h"

class GameCharacterCallbacks;
namespace qxzorb {
class QXDictionary;
}

// One idle-animation rule: a watched value (the mood passed in, a need, or sleep) and the
// ranges of it that pick an animation.
class IdleAnimation {
public:
    IdleAnimation(const std::string& id, GameCharacterCallbacks& callbacks);

    bool build(qxzorb::QXDictionary* ruleDict);

    int getPriority() const;
    // The animation of the first range holding the rule's value; empty when none does.
    std::string getAnimation(int value, std::string& description) const;

private:
    bool buildCases(qxzorb::QXDictionary* ruleDict);
    int getWatchedValue(int moodValue) const;

    std::string m_id;
    std::string m_type;
    std::string m_needId;
    int m_priority;
    std::vector<Case> m_cases;
    GameCharacterCallbacks& m_callbacks;
};
