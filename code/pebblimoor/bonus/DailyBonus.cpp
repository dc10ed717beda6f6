/*
 * Turns a table of currency amounts and a stored day score into a daily reward. build() fills the
 * table and attaches the score, calculateDay() compares the score's save date with the clock's
 * date to move the day, and getBonusForDay() looks up the amount. Until a build succeeds there is
 * no score, and the day reads as 0.
 */
#include "code/pebblimoor/bonus/DailyBonus.h"

#include <algorithm>
#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "kzs/Clock.h"
#include "kzs/ScoreInterface.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

DailyBonus::DailyBonus(KZS::Clock& clock) : m_score(nullptr), m_clock(clock) {}

// Empties the table but keeps the score, so getDay() still reads it while calculateDay() returns
// 0.
void DailyBonus::init() { m_bonuses.clear(); }

// Entries are appended to those already held. Only the address of dayScore is kept, so it must
// outlive this object.
bool DailyBonus::build(qxzorb::QXDictionary* dailyBonus, KZS::ScoreInterface& dayScore) {
    auto* bonuses = dynamic_cast<qxzorb::QXArray*>(dailyBonus->objectForKey("Bonuses"));
    if (!bonuses) return false;
    for (std::size_t i = 0; i < bonuses->count(); ++i) {
        auto* key = dynamic_cast<qxzorb::QXArray*>(bonuses->objectAtIndex(i));
        QX_ASSERT(key);
        if (!key) continue;
        auto bonus = std::make_shared<CurrencyCombo>();
        if (!bonus->build(key)) return false;
        m_bonuses.push_back(bonus);
    }
    QX_ASSERT(m_bonuses.size());
    if (m_bonuses.empty()) return false;
    m_score = &dayScore;
    m_score->setMinValue(0);
    // Keeps the day a valid table index: five entries allow 0 to 4.
    m_score->setMaxValue(static_cast<int>(m_bonuses.size()) - 1);
    return true;
}

int DailyBonus::getDay() const { return m_score ? m_score->getValue() : 0; }

// A table holding only entry 0 has no day to climb to, so it never pays a bonus.
bool DailyBonus::hasBonusDays() const { return m_score && m_bonuses.size() > 1; }

int DailyBonus::calculateDay() {
    if (!hasBonusDays()) return 0;
    if (m_score->getValue() == 0) {
        m_score->setValue(1);
        return 1;
    }
    boost::posix_time::ptime lastSaveTime;
    if (!m_score->getSaveTime(lastSaveTime)) {
        KZS::qx_assert(__FILE__, __LINE__, "m_score->getSaveTime(lastSaveTime)");
        return 0;
    }
    const boost::gregorian::date savedDate = lastSaveTime.date();
    const boost::gregorian::date today = m_clock.getLocalTime().date();
    if (savedDate == today) return 0;
    // Only dates count, so 23:59 and 00:01 the next morning are consecutive days. Any other gap,
    // including a saved date later than today, restarts at 1.
    if (savedDate + boost::gregorian::days(1) == today)
        m_score->increaseValue(1);
    else
        m_score->setValue(1);
    return m_score->getValue();
}

int DailyBonus::getBonusForDay(unsigned int day, const std::string& currencyType) const {
    if (m_bonuses.empty()) return 0;
    // With five entries, day 9 uses index 4. The empty check above keeps size() - 1 from wrapping.
    const std::size_t index = std::min<std::size_t>(day, m_bonuses.size() - 1);
    return m_bonuses[index]->getValueForType(currencyType);
}
