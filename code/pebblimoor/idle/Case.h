#pragma once

#include <string>
#include <vector>

namespace qxzorb {
class QXDictionary;
}

// One value range of an idle-animation rule and the animations shown while the watched
// value lies in it.
class Case {
public:
    Case();

    // The rule id names the dictionary in the readers' alerts.
    bool build(qxzorb::QXDictionary* caseDict, const std::string& ruleId);

    // A random animation of the range when minimum <= value <= maximum, with the range's
    // description written out; otherwise empty, and description is left as it was.
    std::string getAnimation(int value, std::string& description) const;

private:
    bool buildAnimations(qxzorb::QXDictionary* caseDict);

    int m_minValue;
    int m_maxValue;
    std::string m_description;
    std::vector<std::string> m_animations;
};
