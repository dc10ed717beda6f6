#pragma once

#include <map>
#include <memory>
#include <string>

#include "code/pebblimoor/currencies/CurrencyUnit.h"

namespace qxzorb {
class QXArray;
}

// Amounts in several currencies at once (a level reward, a daily bonus, a promotion); at
// most one amount per currency.
class CurrencyCombo {
public:
    // Reads an array of currency-unit dictionaries; of two units of one currency the first stays.
    bool build(qxzorb::QXArray* units);
    // The amount in that currency, 0 when the combo has none.
    int getValueForType(const std::string& currency) const;
    bool isEmpty() const;

private:
    std::map<std::string, std::shared_ptr<CurrencyUnit>> m_units;
};
