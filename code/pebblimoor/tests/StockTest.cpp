/*
 * Checks how a stock schedules, waits for and completes a restock, with the clock fixed at one
 * instant and the stored due time played by a mock. Two tools, one counting 0 and one counting 3,
 * show which tools a restock resets. The mock does not remember saves or deletes, so a test sets
 * the loaded due time itself through the fixture.
 */
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <memory>

#include "code/pebblimoor/Test/GameDataPersistencyMock.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/Test/ScoreMock.h"
#include "code/pebblimoor/tools/Stock.h"
#include "code/pebblimoor/tools/StockTool.h"

using boost::posix_time::ptime;
using boost::posix_time::seconds;
using ::testing::_;
using ::testing::DoAll;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgReferee;

namespace {

const ptime kNow(boost::gregorian::date(2024, 3, 1));

class StockTest : public ::testing::Test {
protected:
    StockTest() {
        ON_CALL(clock, getLocalTime()).WillByDefault(Return(kNow));
        ON_CALL(emptyCount, getValue()).WillByDefault(Return(0));
        ON_CALL(heldCount, getValue()).WillByDefault(Return(3));
        stock.insertTool(std::make_shared<StockTool>("Milk", emptyCount));
        stock.insertTool(std::make_shared<StockTool>("Bread", heldCount));
    }

    // A negative offset puts the due time in the past. Until this is called the mock returns
    // false, gMock's default for bool, which the stock reads as nothing scheduled.
    void restockDueIn(int secondsFromNow) {
        ON_CALL(persistency, loadRestockTime("fridge", _))
            .WillByDefault(DoAll(SetArgReferee<1>(kNow + seconds(secondsFromNow)), Return(true)));
    }

    NiceMock<KZS::Moclock> clock;
    NiceMock<KZS::GameDataPersistencyMock> persistency;
    NiceMock<ScoreMock> emptyCount;
    NiceMock<ScoreMock> heldCount;
    // Declared last because the clock and persistency mocks must exist before the stock is
    // constructed with them.
    Stock stock{"fridge", clock, persistency};
};

TEST_F(StockTest, RefreshRestocksOnlyEmptyToolsOnceDue) {
    restockDueIn(-5);
    EXPECT_CALL(emptyCount, reset()).Times(1);
    EXPECT_CALL(heldCount, reset()).Times(0);
    EXPECT_CALL(persistency, deleteRestockTime("fridge")).Times(1);
    EXPECT_EQ(stock.refreshStock(), 0);
}

TEST_F(StockTest, RefreshWaitsForTheDueTime) {
    EXPECT_CALL(emptyCount, reset()).Times(0);
    EXPECT_CALL(persistency, deleteRestockTime(_)).Times(0);
    EXPECT_EQ(stock.refreshStock(), -1) << "nothing scheduled";
    restockDueIn(90);
    EXPECT_EQ(stock.refreshStock(), 90);
}

TEST_F(StockTest, ScheduleOnlyWhileNothingIsDue) {
    EXPECT_CALL(persistency, saveRestockTime("fridge", kNow + seconds(60))).Times(1);
    EXPECT_TRUE(stock.scheduleRestock(60));
    EXPECT_FALSE(stock.unscheduleRestock());
    EXPECT_FALSE(stock.forceRestock());

    restockDueIn(60);
    EXPECT_FALSE(stock.scheduleRestock(60));
    EXPECT_CALL(emptyCount, reset()).Times(1);
    // One delete comes from the forced restock and one from the unscheduling, which still finds a
    // due time because the mock keeps returning it.
    EXPECT_CALL(persistency, deleteRestockTime("fridge")).Times(2);
    EXPECT_TRUE(stock.forceRestock());
    EXPECT_TRUE(stock.unscheduleRestock());
}

}  // namespace
