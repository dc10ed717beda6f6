#pragma once

#include <string>

namespace qxzorb {
class QXDictionary;
}

// An amount of one currency ("Coins" or "Gems"): a price, a reward or a store product.
class CurrencyUnit {
public:
    CurrencyUnit();
    virtual ~CurrencyUnit() = default;

    virtual void init();
    // Reads "Value" (required) and "Currency" (optional, "Coins" when absent).
    virtual bool build(qxzorb::QXDictionary* dictionary);

    int getValue() const;
    void setValue(int value);
    const std::string& getCurrencyType() const;
    void setCurrencyType(const std::string& currency);

    static bool validatePriceCurrency(const std::string& currency);

private:
    int m_value;
    std::string m_currencyType;
};
