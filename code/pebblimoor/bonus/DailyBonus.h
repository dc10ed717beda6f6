#pragma once

#include <memory>
#include <string>
#include <vector>

#include "code/pebblimoor/currencies/CurrencyCombo.h"

namespace KZS {
class Clock;
class ScoreInterface;
}  // namespace KZS
namespace qxzorb {
class QXDictionary;
}

// The bonus for coming back on consecutive calendar days: a day counter (the score
// "DailyBonus", whose save time is the last counted day) that climbs the bonus table one
// step per new day and starts again at day 1 after a missed day. Entry 0 of the table
// stands for a day never counted.
class DailyBonus {
public:
    explicit DailyBonus(KZS::Clock& clock);

    void init();
    bool build(qxzorb::QXDictionary* dailyBonus, KZS::ScoreInterface& dayScore);

    int getDay() const;
    // Counts today: the new day, or 0 when today was already counted.
    int calculateDay();
    // The amount of that currency in the day's bonus; later days get the last bonus.
    int getBonusForDay(unsigned int day, const std::string& currencyType) const;

private:
    bool hasBonusDays() const;

    std::vector<std::shared_ptr<CurrencyCombo>> m_bonuses;
    KZS::ScoreInterface* m_score;
    KZS::Clock& m_clock;
};
