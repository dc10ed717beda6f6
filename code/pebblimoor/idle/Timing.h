#pragma once

#include <map>
#include <memory>
#include <string>

class PeriodWithVariance;
namespace qxzorb {
class QXDictionary;
}

// The baby-wants periods in force from a minimum level on.
class Timing {
public:
    Timing();

    bool build(qxzorb::QXDictionary* timingDict);

    int getMinLevel() const;
    // "ShowAnyWantOnNeedFull": need wants also take part in the random choice.
    bool isWantForced() const;
    bool doesPeriodExists(const std::string& periodId) const;
    // The period asked for; look-ups of a period this timing lacks assert (callers ask
    // doesPeriodExists first) and answer as an unconfigured period would.
    float getPeriod(const std::string& periodId) const;
    bool isIntense(const std::string& periodId) const;
    int getIntensityPercentage(const std::string& periodId) const;
    void increaseIntensity(const std::string& periodId);
    void resetIntensity(const std::string& periodId);

private:
    bool buildPeriods(qxzorb::QXDictionary* timingDict);
    PeriodWithVariance* findPeriod(const std::string& periodId) const;

    std::map<std::string, std::shared_ptr<PeriodWithVariance>> m_periods;
    int m_minLevel;
    bool m_wantForced;
};
