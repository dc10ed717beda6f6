/*
 * Reads the two sides of an exchange through one helper and succeeds only if both are valid.
 */
#include "code/pebblimoor/currencies/CurrencyExchange.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "qxzorb/QXDictionary.h"

namespace {

bool buildUnit(qxzorb::QXDictionary* exchange, const char* key, CurrencyUnit& unit) {
    auto* unitDict = ConfigurationSection::dictionaryOrRefuse(exchange, "CurrencyExchange", key);
    // The null check must come first, since build() gets the dictionary next.
    return unitDict && unit.build(unitDict);
}

}  // namespace

bool CurrencyExchange::build(qxzorb::QXDictionary* exchange) {
    bool fromBuilt = buildUnit(exchange, "From", m_from);
    // Built before the results are combined, so a bad "From" doesn't skip "To".
    bool toBuilt = buildUnit(exchange, "To", m_to);
    return fromBuilt && toBuilt;
}

const CurrencyUnit& CurrencyExchange::getFrom() const { return m_from; }

const CurrencyUnit& CurrencyExchange::getTo() const { return m_to; }
