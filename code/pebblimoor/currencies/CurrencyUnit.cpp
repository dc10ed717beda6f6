/*
 * Holds an amount with its currency name, read from a dictionary and checked against the two
 * accepted names. Coins is set before any reading, which gives a unit without a stated currency a
 * valid one.
 */
#include "code/pebblimoor/currencies/CurrencyUnit.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"

namespace gc = GlobalConstants;

namespace {
const char* const kCoins = "Coins";
const char* const kGems = "Gems";
const char* const kSectionName = "InAppCurrency";
}  // namespace

CurrencyUnit::CurrencyUnit() : m_value(0), m_currencyType(kCoins) {}

void CurrencyUnit::init() {
    m_value = 0;
    m_currencyType = kCoins;
}

bool CurrencyUnit::build(qxzorb::QXDictionary* dictionary) {
    bool valueRead = QXDictUtils::readIntFromDictionary(dictionary, kSectionName, "Value", false, m_value);
    // The flag is true here and false for "Value" because the currency may be left out and the
    // value may not.
    bool currencyRead = QXDictUtils::readStringFromDictionary(dictionary, kSectionName,
                                                              gc::ConfigKeys::Currency, true, m_currencyType);
    // The name is checked only if the read succeeded; a failed read is covered by the final
    // return.
    if (currencyRead && !validatePriceCurrency(m_currencyType))
        return ConfigurationSection::refuse(kSectionName, gc::ConfigKeys::Currency,
                                            "\"" + m_currencyType + "\" is neither Coins nor Gems");
    return valueRead && currencyRead;
}

int CurrencyUnit::getValue() const { return m_value; }

void CurrencyUnit::setValue(int value) { m_value = value; }

const std::string& CurrencyUnit::getCurrencyType() const { return m_currencyType; }

// Stores the name as given; only build() applies the check.
void CurrencyUnit::setCurrencyType(const std::string& currency) { m_currencyType = currency; }

bool CurrencyUnit::validatePriceCurrency(const std::string& currency) {
    // The match is exact and case-sensitive, so "coins" is refused.
    return currency == kCoins || currency == kGems;
}
