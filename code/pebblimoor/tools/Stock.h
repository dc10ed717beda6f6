#pragma once

#include <memory>
#include <set>
#include <string>

class Tool;
namespace KZS {
class Clock;
class GameDataPersistencyInterface;
}  // namespace KZS

// A named stock of tools whose empty counts are refilled once the restock time the
// framework keeps for the stock has passed.
class Stock {
public:
    Stock(const std::string& id, KZS::Clock& clock, KZS::GameDataPersistencyInterface& persistency);

    const std::string& getId() const;
    void insertTool(const std::shared_ptr<Tool>& tool);

    bool scheduleRestock(long seconds);  // false while a restock is already due
    bool unscheduleRestock();
    int getRestockRemainingTimeInSec() const;  // -1 with nothing due
    // Restocks once the due time has come (answering 0); otherwise the remaining seconds.
    int refreshStock();
    void restock();  // refills the tools that ran out
    bool forceRestock();

private:
    bool hasRestockTime() const;
    void completeRestock();  // restocks and forgets the due time

    std::string m_id;
    std::set<std::shared_ptr<Tool>> m_tools;
    KZS::Clock& m_clock;
    KZS::GameDataPersistencyInterface& m_persistency;
};
