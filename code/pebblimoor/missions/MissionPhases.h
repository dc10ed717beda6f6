#pragma once

namespace qxzorb {
class QXDictionary;
}

// One phase of a mission: how many actions complete it, the levels at which it is open,
// its reward and the price of skipping it.
class MissionPhases {
public:
    MissionPhases();
    virtual ~MissionPhases() = default;

    virtual bool build(qxzorb::QXDictionary* phase);

    int getCounter() const;
    int getMinLevel() const;
    int getMaxLevel() const;
    int getRewardAmmount() const;
    int getSkipAmmount() const;
    bool isOpenAt(int level) const;

private:
    int m_counter;
    int m_minLevel;
    int m_maxLevel;
    int m_rewardAmmount;
    int m_skipAmmount;
};
