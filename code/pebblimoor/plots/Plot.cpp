/*
 * Reads a plot's level and price from configuration and keeps its availability in an external
 * score, so making a plot available changes the score and not the Plot object.
 */
#include "code/pebblimoor/plots/Plot.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/ScoreInterface.h"
#include "kzs/diagnostics/Alert.h"

using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

// Keeps a pointer to the score without owning it, so the score must outlive the plot.
Plot::Plot(const std::string& id, KZS::ScoreInterface& availability)
    : m_id(id), m_requiredLevel(0), m_availability(&availability) {}

bool Plot::build(qxzorb::QXDictionary* plotDict) {
    int price = 0;
    std::string currency = m_price.getCurrencyType();
    bool ok =
        QXDictUtils::readIntFromDictionary(plotDict, m_id, "RequiredLevel", kOptionalKey, m_requiredLevel);
    // The reader stands left of && so that it runs even after an earlier failure.
    ok = QXDictUtils::readIntFromDictionary(plotDict, m_id, "Price", kRequiredKey, price) && ok;
    ok = QXDictUtils::readStringFromDictionary(plotDict, m_id, "PriceCurrency", kOptionalKey, currency) && ok;
    // Set even when a key failed; the false result tells the caller to drop the plot.
    m_price.setValue(price);
    m_price.setCurrencyType(currency);
    if (!ok)
        KZS::qx_alert_user("Plot Configuration Error", "Error reading or missing keys for " + m_id + "\n");
    return ok;
}

std::string Plot::getId() const { return m_id; }

int Plot::getRequiredLevel() const { return m_requiredLevel; }

int Plot::getPrice() const { return m_price.getValue(); }

std::string Plot::getPriceCurrency() const { return m_price.getCurrencyType(); }

bool Plot::isAvailable() const { return m_availability->getValue() > 0; }

void Plot::makeAvailable() { m_availability->setValue(1); }
