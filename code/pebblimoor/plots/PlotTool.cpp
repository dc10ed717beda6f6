/*
 * Reads the growing and price settings of a seed from its dictionary entry and hands them out
 * unchanged. build fills the fields directly, except for the outcome price, which goes through a
 * CurrencyUnit; before it runs the getters return the defaults.
 */
#include "code/pebblimoor/plots/PlotTool.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"

using namespace QXDictUtils;
using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

PlotTool::PlotTool() : m_skipPriceCurrency("Coins") {}

bool PlotTool::build(qxzorb::QXDictionary* toolDict, const std::string& toolId) {
    // The price is copied out into plain variables for the readers and put back below, so a value
    // they leave alone keeps what the unit held.
    int outcomePrice = m_outcomePrice.getValue();
    std::string outcomeCurrency = m_outcomePrice.getCurrencyType();
    // &= does not short-circuit, so a failed key does not stop the following ones from being read.
    bool built = readIntFromDictionary(toolDict, toolId, "PlotTime", kRequiredKey, m_time);
    built &=
        readFloatFromDictionary(toolDict, toolId, "SkipPriceMultiplier", kRequiredKey, m_skipPriceMultiplier);
    built &=
        readStringFromDictionary(toolDict, toolId, "SkipPriceCurrency", kOptionalKey, m_skipPriceCurrency);
    built &= readIntFromDictionary(toolDict, toolId, "OutcomePrice", kRequiredKey, outcomePrice);
    built &=
        readStringFromDictionary(toolDict, toolId, "OutcomePriceCurrency", kRequiredKey, outcomeCurrency);
    built &= readIntFromDictionary(toolDict, toolId, "StagesNumber", kRequiredKey, m_stagesNumber);
    // Reported when missing, but a seed without it still grows.
    readIntFromDictionary(toolDict, toolId, "DecayTime", kRequiredKey, m_decayTime);
    // Stored even when a read failed, so check the result before using the values.
    m_outcomePrice.setValue(outcomePrice);
    m_outcomePrice.setCurrencyType(outcomeCurrency);
    return built;
}

int PlotTool::getTime() const { return m_time; }

int PlotTool::getDecayTime() const { return m_decayTime; }

float PlotTool::getSkipPriceMultiplier() const { return m_skipPriceMultiplier; }

const std::string& PlotTool::getSkipPriceCurrency() const { return m_skipPriceCurrency; }

int PlotTool::getOutcomePrice() const { return m_outcomePrice.getValue(); }

const std::string& PlotTool::getOutcomeCurrency() const { return m_outcomePrice.getCurrencyType(); }

int PlotTool::getStagesNumber() const { return m_stagesNumber; }
