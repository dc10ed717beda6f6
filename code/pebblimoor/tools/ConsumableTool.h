#pragma once

#include <string>

#include "code/pebblimoor/tools/Tool.h"

// A tool that is used up: each use takes one, each purchase adds its increase units, and a
// boost of its location tops it up to its boost units.
class ConsumableTool : public Tool {
public:
    using Tool::Tool;

    bool build(qxzorb::QXDictionary* toolDict) override;

    void increaseCount() override;
    bool boostCount(const std::string& location) override;
    bool consume() override;
    int getIncreaseUnits() const override;
    bool isConsumableTool() const override;

private:
    int m_increaseUnits = 0;
    int m_boostUnits = -1;
};
