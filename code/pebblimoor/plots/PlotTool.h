#pragma once

#include <string>

#include "code/pebblimoor/currencies/CurrencyUnit.h"

namespace qxzorb {
class QXDictionary;
}

// The garden-plot side of a seed: how long it grows, in how many stages, how long the
// harvest waits before it decays, and what skipping and harvesting are worth.
class PlotTool {
public:
    PlotTool();

    // Reads the plot keys of a tool entry, naming the tool in the readers' messages.
    bool build(qxzorb::QXDictionary* toolDict, const std::string& toolId);

    int getTime() const;
    int getDecayTime() const;
    float getSkipPriceMultiplier() const;
    const std::string& getSkipPriceCurrency() const;
    int getOutcomePrice() const;
    const std::string& getOutcomeCurrency() const;
    int getStagesNumber() const;

private:
    int m_time = 0;
    int m_stagesNumber = 0;
    int m_decayTime = 0;
    float m_skipPriceMultiplier = 0.0f;
    std::string m_skipPriceCurrency;
    CurrencyUnit m_outcomePrice;
};
