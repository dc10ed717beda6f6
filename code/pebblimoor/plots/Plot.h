#pragma once

#include <string>

#include "code/pebblimoor/currencies/CurrencyUnit.h"

namespace KZS {
class ScoreInterface;
}
namespace qxzorb {
class QXDictionary;
}

// One garden plot: its price and level, and whether the player has it (a score).
class Plot {
public:
    Plot(const std::string& id, KZS::ScoreInterface& availability);

    bool build(qxzorb::QXDictionary* plotDict);

    virtual std::string getId() const;
    virtual int getRequiredLevel() const;
    virtual int getPrice() const;
    virtual std::string getPriceCurrency() const;
    virtual bool isAvailable() const;
    virtual void makeAvailable();

private:
    std::string m_id;
    int m_requiredLevel;
    CurrencyUnit m_price;
    KZS::ScoreInterface* m_availability;
};
