/*
 * Collects currency units in a map keyed by currency name, so an amount is found by one lookup.
 */
#include "code/pebblimoor/currencies/CurrencyCombo.h"

#include "code/pebblimoor/AssertSource.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

namespace {
const char* const kAssertSource = "code/pebblimoor/currencyUnit";
}  // namespace

bool CurrencyCombo::build(qxzorb::QXArray* units) {
    if (!units) {
        // A null array is reported but still counts as success and adds nothing.
        KZS::qx_assert(kAssertSource, __LINE__, "CurrencyComboArr");
        return true;
    }
    for (std::size_t i = 0; i < units->count(); ++i) {
        auto* currencyUnitDict = dynamic_cast<qxzorb::QXDictionary*>(units->objectAtIndex(i));
        QX_ASSERT_IN(kAssertSource, currencyUnitDict);
        if (!currencyUnitDict) continue;
        auto unit = std::make_shared<CurrencyUnit>();
        // One bad unit fails the build; units added before it remain.
        if (!unit->build(currencyUnitDict)) return false;
        // emplace() doesn't overwrite: Coins 50 followed by Coins 20 stays 50.
        m_units.emplace(unit->getCurrencyType(), unit);
    }
    return true;
}

int CurrencyCombo::getValueForType(const std::string& currency) const {
    auto itr = m_units.find(currency);
    return itr == m_units.end() ? 0 : itr->second->getValue();
}

bool CurrencyCombo::isEmpty() const { return m_units.empty(); }
