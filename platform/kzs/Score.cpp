/*
 * Holds an integer within a minimum and maximum and keeps it in step with the persistency. The
 * constructor only sets the initial value, and load() must follow to fetch a saved one. Changes by
 * setValue(), increaseValue() and reset() pass through store(), which clamps, saves the value and
 * its time, and then calls the listener.
 */
#include "kzs/Score.h"

#include <algorithm>

#include "kzs/Clock.h"
#include "kzs/GameDataPersistencyInterface.h"

namespace KZS {

Score::Score(std::string id, const Definition& definition, GameDataPersistencyInterface& persistency,
             const Clock& clock, ChangeListener onChange)
    : m_id(std::move(id)),
      m_definition(definition),
      m_persistency(persistency),
      m_clock(clock),
      m_onChange(std::move(onChange)),
      m_value(clamped(definition.initialValue)) {}

void Score::load() {
    int stored = 0;
    // A saved value is fitted to the present limits without being saved again or announced;
    // without one, the initial value is stored, which does both.
    if (m_persistency.loadScore(m_id, stored))
        m_value = clamped(stored);
    else
        store(m_definition.initialValue);
}

void Score::redefine(const Definition& definition) { m_definition = definition; }

bool Score::keepsOnReset() const { return m_definition.keepOnReset; }

std::string Score::getID() const { return m_id; }

void Score::setValue(int value) { store(value); }

// Added in long long so that the sum cannot overflow before clamping: 2000000000 + 500000000 ends
// at the maximum instead of wrapping.
void Score::increaseValue(int amount) { store(clamped(static_cast<long long>(m_value) + amount)); }

int Score::getValue() const { return m_value; }

int Score::getInitialValue() const { return m_definition.initialValue; }

bool Score::getSaveTime(boost::posix_time::ptime& time) const {
    return m_persistency.loadScoreSaveTime(m_id, time);
}

float Score::getPercentValue() const {
    const long long range = static_cast<long long>(m_definition.maxValue) - m_definition.minValue;
    // Equal or reversed limits give 0 and avoid a division by zero. Otherwise, with limits 10 and
    // 60, a value of 20 gives 20 percent.
    if (range <= 0) return 0.0f;
    return static_cast<float>((static_cast<long long>(m_value) - m_definition.minValue) * 100.0 / range);
}

void Score::reset() {
    m_persistency.resetScore(m_id);
    store(m_definition.initialValue);
}

int Score::getMaxValue() const { return m_definition.maxValue; }

void Score::setMaxValue(int value) {
    m_definition.maxValue = value;
    // Adjusts the value in memory only; nothing is saved and the listener is not called.
    m_value = clamped(m_value);
}

int Score::getMinValue() const { return m_definition.minValue; }

void Score::setMinValue(int value) {
    m_definition.minValue = value;
    m_value = clamped(m_value);
}

int Score::clamped(long long value) const {
    // The minimum is applied last, so it wins if the limits are ever reversed.
    return static_cast<int>(
        std::max<long long>(m_definition.minValue, std::min<long long>(value, m_definition.maxValue)));
}

void Score::store(int value) {
    m_value = clamped(value);
    const boost::posix_time::ptime now = m_clock.getLocalTime();
    m_persistency.saveScore(m_id, m_value);
    m_persistency.saveScoreSaveTime(m_id, now);
    // Called last, so the listener finds the new value already set and handed to the persistency.
    // It runs even when the value is unchanged.
    if (m_onChange) m_onChange(*this);
}

}  // namespace KZS
