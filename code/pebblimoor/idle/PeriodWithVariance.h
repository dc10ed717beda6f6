#pragma once

#include <string>

namespace qxzorb {
class QXDictionary;
}

// A scene interval of the baby wants: a length in seconds with a random variance, and how
// intense the want it paces has grown.
class PeriodWithVariance {
public:
    explicit PeriodWithVariance(const std::string& id);
    virtual ~PeriodWithVariance() = default;

    virtual void init();
    virtual bool build(qxzorb::QXDictionary* periodDict);
    // period + variance - r, r drawn from 0 to twice the variance (exclusive).
    virtual float getPeriod() const;

    bool isIntense() const;
    // The intensity count against the maximum count, in percent, at most 100.
    int getIntensityPercentage() const;
    void increaseIntensity();
    void resetIntensity();

private:
    std::string m_id;
    float m_period;
    float m_variance;
    bool m_intense;
    int m_intenseMaxCount;
    int m_intensityCount;
};
