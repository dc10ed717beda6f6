#pragma once

namespace qxzorb {
class QXDictionary;
}

// The periodic free gift of one level: the prize range and the period in seconds.
class GiftSettings {
public:
    explicit GiftSettings(int levelIndex);
    virtual ~GiftSettings() = default;

    virtual void init();
    virtual bool build(qxzorb::QXDictionary* settings);

    int getMinPrize() const;
    int getMaxPrize() const;
    int getPeriod() const;

private:
    int m_levelIndex;
    int m_minPrize;
    int m_maxPrize;
    int m_period;
};
