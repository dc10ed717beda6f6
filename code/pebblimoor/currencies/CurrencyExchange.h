#pragma once

#include "code/pebblimoor/currencies/CurrencyUnit.h"

namespace qxzorb {
class QXDictionary;
}

// A store exchange: an amount of one currency paid ("From") for an amount of another ("To").
class CurrencyExchange {
public:
    // Both "From" and "To" must be currency-unit dictionaries.
    bool build(qxzorb::QXDictionary* exchange);

    const CurrencyUnit& getFrom() const;
    const CurrencyUnit& getTo() const;

private:
    CurrencyUnit m_from;
    CurrencyUnit m_to;
};
