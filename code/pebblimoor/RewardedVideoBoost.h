#pragma once

#include <map>

namespace qxzorb {
class QXDictionary;
}

// How much of a remaining wait a watched video removes ("RVModifier"): a reward percentage
// per time limit, and a default beyond every limit.
class RewardedVideoBoost {
public:
    explicit RewardedVideoBoost(int defaultRewardPercentage);

    void init();
    // Reads the settings; they never fail a build, missing keys only raise the readers' alerts.
    void build(qxzorb::QXDictionary* settings);

    bool isConfigurable() const;
    int getMinTime() const;
    // The percentage of the smallest limit above the remaining seconds, else the default.
    int getPercentage(int remainingSeconds) const;
    // The smallest limit in seconds.
    int getMinTiming() const;

private:
    int m_initialDefaultPercentage;
    bool m_configurable;
    int m_minTimeToDisplaySeconds;
    int m_defaultRewardPercentage;
    std::map<int, int> m_percentageByLimitMinutes;
};
