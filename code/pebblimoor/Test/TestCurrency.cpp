/*
 * Checks that Currency passes reads and increases straight to its score.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "code/pebblimoor/Test/ScoreMock.h"
#include "code/pebblimoor/currencies/Currency.h"

using ::testing::Return;

int __test_unit_TestCurrency() { return 0; }

TEST(Currency, currencyOperations) {
    ScoreMock scoreMock;
    // The mock does not add the 5 itself, so the value after the increase is scripted as 105.
    EXPECT_CALL(scoreMock, getValue()).Times(2).WillOnce(Return(100)).WillOnce(Return(105));
    EXPECT_CALL(scoreMock, increaseValue(5)).Times(1);

    Currency currency(scoreMock);
    EXPECT_EQ(currency.getValue(), 100);
    currency.increaseValue(5);
    EXPECT_EQ(currency.getValue(), 105);
}
