/*
 * Checks that product values, currency types, the ad reward and currency exchanges are read from a
 * plist and found again by product id. Each test turns an XML string into a dictionary, passes it
 * to build() and only then queries the object, so the later expectations rest on a successful
 * build. The first test covers the coin and gem packs, the second the conversions between the two
 * currencies.
 */
#include <gtest/gtest.h>

#include <string>

#include "code/pebblimoor/currencies/InAppCurrency.h"
#include "common/services/QXDictionaryUtils.h"
#include "qxzorb/QXDictionary.h"

int __test_unit_TestInAppCurrency() { return 0; }

namespace {

// The first four packs have no Currency key and are expected to count as Coins; coinspack5 names
// Coins explicitly and gemspack1 names Gems, so both the default and the stated type are covered.
// There is no CurrencyExchange section, and build() must still succeed.
const char* const kProductsFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>CurrencyValues</key>\n"
    "  <dict>\n"
    "    <key>coinspack1</key> <dict> <key>Value</key> <real>1500</real> </dict>\n"
    "    <key>coinspack2</key> <dict> <key>Value</key> <real>4000</real> </dict>\n"
    "    <key>coinspack3</key> <dict> <key>Value</key> <real>10000</real> </dict>\n"
    "    <key>coinspack4</key> <dict> <key>Value</key> <real>30000</real> </dict>\n"
    "    <key>coinspack5</key>\n"
    "    <dict> <key>Value</key> <real>200000</real> <key>Currency</key> <string>Coins</string> </dict>\n"
    "    <key>gemspack1</key>\n"
    "    <dict> <key>Value</key> <real>20</real> <key>Currency</key> <string>Gems</string> </dict>\n"
    "  </dict>\n"
    "  <key>AdReward</key> <integer>1000</integer>\n"
    "</dict>\n"
    "</plist>";

// Each exchange has a From side and a To side: GemsToCoins1 turns 30 Gems into 1500 Coins.
// CoinsToGems1 lists To before From, so the sides must be told apart by key and not by position.
const char* const kExchangesFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>CurrencyValues</key>\n"
    "  <dict>\n"
    "    <key>coinspack1</key> <dict> <key>Value</key> <real>1500</real> </dict>\n"
    "  </dict>\n"
    "  <key>AdReward</key> <integer>1000</integer>\n"
    "  <key>CurrencyExchange</key>\n"
    "  <dict>\n"
    "    <key>GemsToCoins1</key>\n"
    "    <dict>\n"
    "      <key>From</key> <dict> <key>Value</key> <integer>30</integer> <key>Currency</key> "
    "<string>Gems</string> </dict>\n"
    "      <key>To</key> <dict> <key>Value</key> <integer>1500</integer> <key>Currency</key> "
    "<string>Coins</string> </dict>\n"
    "    </dict>\n"
    "    <key>CoinsToGems1</key>\n"
    "    <dict>\n"
    "      <key>To</key> <dict> <key>Value</key> <integer>75</integer> <key>Currency</key> "
    "<string>Gems</string> </dict>\n"
    "      <key>From</key> <dict> <key>Value</key> <integer>4000</integer> <key>Currency</key> "
    "<string>Coins</string> </dict>\n"
    "    </dict>\n"
    "  </dict>\n"
    "</dict>\n"
    "</plist>";

}  // namespace

TEST(InAppCurrency, inAppCurrencyTest) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kProductsFixture);
    // ASSERT_TRUE leaves the test at once on failure, so a null result from the parser never
    // reaches the count() call.
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    InAppCurrency inAppCurrency;
    EXPECT_TRUE(inAppCurrency.build(plist));

    const struct {
        const char* productId;
        int value;
    } coinPacks[] = {{"coinspack1", 1500},
                     {"coinspack2", 4000},
                     {"coinspack3", 10000},
                     {"coinspack4", 30000},
                     {"coinspack5", 200000}};
    // Each message carries the product id, since otherwise a failure in the loop would not show
    // which pack it concerns.
    for (const auto& pack : coinPacks) {
        EXPECT_TRUE(inAppCurrency.isInAppCurrencyProductExist(pack.productId)) << pack.productId;
        EXPECT_EQ(inAppCurrency.getCurrencyValue(pack.productId), pack.value) << pack.productId;
        EXPECT_STREQ(inAppCurrency.getCurrencyType(pack.productId).c_str(), "Coins") << pack.productId;
    }
    // One past the last coin pack in the fixture, so the lookup has to report it as missing.
    EXPECT_FALSE(inAppCurrency.isInAppCurrencyProductExist("coinspack6"));

    EXPECT_TRUE(inAppCurrency.isInAppCurrencyProductExist("gemspack1"));
    EXPECT_EQ(inAppCurrency.getCurrencyValue("gemspack1"), 20);
    EXPECT_STREQ(inAppCurrency.getCurrencyType("gemspack1").c_str(), "Gems");

    EXPECT_EQ(inAppCurrency.getAdReward(), 1000);
}

TEST(InAppCurrency, currencyExchangeTest) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kExchangesFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    InAppCurrency inAppCurrency;
    EXPECT_TRUE(inAppCurrency.build(plist));

    EXPECT_TRUE(inAppCurrency.isCurrencyExchangeProductExist("GemsToCoins1"));
    EXPECT_TRUE(inAppCurrency.isCurrencyExchangeProductExist("CoinsToGems1"));
    EXPECT_FALSE(inAppCurrency.isCurrencyExchangeProductExist("CoinsToGems2"));

    EXPECT_EQ(inAppCurrency.getCurrencyExchangeFromValue("GemsToCoins1"), 30);
    EXPECT_STREQ(inAppCurrency.getCurrencyExchangeFromType("GemsToCoins1").c_str(), "Gems");
    EXPECT_EQ(inAppCurrency.getCurrencyExchangeToValue("GemsToCoins1"), 1500);
    EXPECT_STREQ(inAppCurrency.getCurrencyExchangeToType("GemsToCoins1").c_str(), "Coins");

    // The reverse direction has its own amounts and is not computed from GemsToCoins1, whose rate
    // of 50 Coins per Gem would turn 4000 Coins into 80 Gems instead of 75.
    EXPECT_EQ(inAppCurrency.getCurrencyExchangeFromValue("CoinsToGems1"), 4000);
    EXPECT_STREQ(inAppCurrency.getCurrencyExchangeFromType("CoinsToGems1").c_str(), "Coins");
    EXPECT_EQ(inAppCurrency.getCurrencyExchangeToValue("CoinsToGems1"), 75);
    EXPECT_STREQ(inAppCurrency.getCurrencyExchangeToType("CoinsToGems1").c_str(), "Gems");
}
