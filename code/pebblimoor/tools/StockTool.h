#pragma once

#include <string>

#include "code/pebblimoor/tools/Tool.h"

// A tool taken from a stock: each use takes one, buying adds none, and a restock brings the
// count back to the score's initial value.
class StockTool : public Tool {
public:
    using Tool::Tool;

    bool build(qxzorb::QXDictionary* toolDict) override;

    void increaseCount() override;
    bool boostCount(const std::string& location) override;
    bool consume() override;
    void restock() override;
    int getRefillTime() const override;
    std::string getStockId() const override;

private:
    int m_refillTime = -1;
    std::string m_stockId;
};
