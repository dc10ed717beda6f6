#pragma once

namespace qxzorb {
class QXDictionary;
}

// One step of a price that grows with time: from its minimum level on, each
// "TimeMultiplier" seconds cost one more unit.
class PricePerLevel {
public:
    bool build(qxzorb::QXDictionary* stepDict);

    int getMinLevel() const;
    int getTimeMultiplier() const;
    int getPrice(int seconds) const;

private:
    int m_minLevel = 0;
    int m_timeMultiplier = 0;
};
