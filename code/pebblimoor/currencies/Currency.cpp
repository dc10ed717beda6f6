/*
 * Passes reads and changes straight to a referenced score, which must outlive it.
 */
#include "code/pebblimoor/currencies/Currency.h"

#include "kzs/ScoreInterface.h"

Currency::Currency(KZS::ScoreInterface& score) : m_score(score) {}

int Currency::getValue() const { return m_score.getValue(); }

void Currency::increaseValue(int amount) { m_score.increaseValue(amount); }
