/*
 * Draws a tool's uses from a stock: a use lowers the count and fails at zero, buying and boosting
 * change nothing, and restock resets the score.
 */
#include "code/pebblimoor/tools/StockTool.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/ScoreInterface.h"

bool StockTool::build(qxzorb::QXDictionary* toolDict) {
    using ConfigurationSection::kRequiredKey;
    bool built = Tool::build(toolDict);
    built &= QXDictUtils::readIntFromDictionary(toolDict, getId(), "RefillTime", kRequiredKey, m_refillTime);
    // The &= still runs this read after an earlier failure, so both keys are tried.
    built &= QXDictUtils::readStringFromDictionary(toolDict, getId(), "Stock", kRequiredKey, m_stockId);
    if (!built) alertBuildFailure();
    return built;
}

void StockTool::increaseCount() {}

bool StockTool::boostCount(const std::string&) { return false; }

bool StockTool::consume() { return takeOne(); }

void StockTool::restock() { m_count.reset(); }

int StockTool::getRefillTime() const { return m_refillTime; }

std::string StockTool::getStockId() const { return m_stockId; }
