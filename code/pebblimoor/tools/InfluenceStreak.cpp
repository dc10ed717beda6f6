/*
 * Counts repeated uses of one id and scales an influence by the rate the character gives for that
 * count; before any use the count is 0.
 */
#include "code/pebblimoor/tools/InfluenceStreak.h"

#include <cmath>

#include "code/pebblimoor/GameCharacterCallbacks.h"

void InfluenceStreak::record(const std::string& id) {
    if (id == m_lastId) {
        ++m_length;
        return;
    }
    m_lastId = id;
    m_length = 1;
}

int InfluenceStreak::getLength() const { return m_length; }

float InfluenceStreak::rate(const GameCharacterCallbacks& callbacks) const {
    return callbacks.getInfluenceReductionRate(m_length);
}

int InfluenceStreak::reduce(int influence, const GameCharacterCallbacks& callbacks) const {
    // With influence 15 and rate 0.5 the product 7.5 becomes 8.
    return static_cast<int>(std::ceil(static_cast<float>(influence) * rate(callbacks)));
}
