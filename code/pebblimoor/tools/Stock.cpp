/*
 * Restocks the empty tools of one stock once a due time kept in the persistency is reached. The
 * stock holds no copy of that time, so the methods that need it load it again, and finding one
 * means a restock is pending. Refreshing and forcing both end in completeRestock.
 */
#include "code/pebblimoor/tools/Stock.h"

#include "code/pebblimoor/tools/Tool.h"
#include "kzs/Clock.h"
#include "kzs/GameDataPersistencyInterface.h"
#include "kzs/SystemTime.h"

Stock::Stock(const std::string& id, KZS::Clock& clock, KZS::GameDataPersistencyInterface& persistency)
    : m_id(id), m_clock(clock), m_persistency(persistency) {}

const std::string& Stock::getId() const { return m_id; }

void Stock::insertTool(const std::shared_ptr<Tool>& tool) { m_tools.insert(tool); }

bool Stock::hasRestockTime() const {
    boost::posix_time::ptime due;
    return m_persistency.loadRestockTime(m_id, due);
}

bool Stock::scheduleRestock(long seconds) {
    if (hasRestockTime()) return false;
    m_persistency.saveRestockTime(m_id, m_clock.getLocalTime() + boost::posix_time::seconds(seconds));
    return true;
}

bool Stock::unscheduleRestock() {
    if (!hasRestockTime()) return false;
    m_persistency.deleteRestockTime(m_id);
    return true;
}

int Stock::getRestockRemainingTimeInSec() const {
    boost::posix_time::ptime due;
    if (!m_persistency.loadRestockTime(m_id, due)) return -1;
    const int remaining = KZS::SystemTime::seconds(due - m_clock.getLocalTime());
    // A due time already past gives 0 and not a negative number, so -1 keeps its one meaning:
    // nothing scheduled.
    return remaining < 1 ? 0 : remaining;
}

int Stock::refreshStock() {
    int remaining = getRestockRemainingTimeInSec();
    // Both -1 and a positive wait are handed back unchanged; only 0 restocks.
    if (remaining != 0) return remaining;
    completeRestock();
    return 0;
}

void Stock::restock() {
    for (const auto& tool : m_tools) {
        // Tools with any other count, such as 3 or -1, are left as they are.
        if (tool->getCount() == 0) tool->restock();
    }
}

bool Stock::forceRestock() {
    if (!hasRestockTime()) return false;
    completeRestock();
    return true;
}

void Stock::completeRestock() {
    restock();
    // Without this the next refresh would find the same past due time and restock again.
    m_persistency.deleteRestockTime(m_id);
}
