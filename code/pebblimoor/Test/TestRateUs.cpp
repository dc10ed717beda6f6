/*
 * Checks when a player may be asked for a rating: the level has to reach a minimum, and enough
 * play time has to pass since the value stored under rateUsLastTimeSeen. That value comes from the
 * mocked character as text, so each check of the delay can be given its own past.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/prompts/RateUsManager.h"
#include "common/services/QXDictionaryUtils.h"
#include "qxzorb/QXDictionary.h"

using ::testing::Return;

int __test_unit_TestRateUs() { return 0; }

namespace {

const char* const kRateUsFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>RequiredLevel</key> <integer>8</integer>\n"
    "  <key>PlayTimeDelay</key> <integer>900</integer>\n"
    "  <key>EmailSubject</key> <string>blabla</string>\n"
    "  <key>EmailRecipient</key> <string>feedback@pebbles.example</string>\n"
    "</dict>\n"
    "</plist>";

}  // namespace

TEST(RateUs, rateUsOperation) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kRateUsFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    GameCharacterMock gameCharacterMock;
    RateUsManager rateUs(gameCharacterMock);
    EXPECT_TRUE(rateUs.build(plist));
    EXPECT_STREQ(rateUs.getEmailSubject().c_str(), "blabla");
    EXPECT_STREQ(rateUs.getEmailRecipient().c_str(), "feedback@pebbles.example");

    EXPECT_FALSE(rateUs.gotRequiredLevel(1));
    EXPECT_FALSE(rateUs.gotRequiredLevel(5));
    // The required level itself counts as reached: 8 passes.
    EXPECT_TRUE(rateUs.gotRequiredLevel(8));
    EXPECT_TRUE(rateUs.gotRequiredLevel(10));

    // Each delay check reads the value once. The first three get an empty answer and the other
    // five get 100.
    EXPECT_CALL(gameCharacterMock, getData("rateUsLastTimeSeen"))
        .Times(8)
        .WillOnce(Return(""))
        .WillOnce(Return(""))
        .WillOnce(Return(""))
        .WillRepeatedly(Return("100"));
    // With no time stored, even a play time of 10 passes. With 100 stored, more than 900 must have
    // gone by: 1000 - 100 = 900 is not enough, but 1001 - 100 = 901 is.
    const struct {
        int playTime;
        bool expired;
    } steps[] = {{10, true},   {1000, true},  {2000, true}, {100, false},
                 {200, false}, {1000, false}, {1001, true}, {2000, true}};
    for (const auto& step : steps)
        EXPECT_EQ(rateUs.playTimeDelayExpired(step.playTime), step.expired) << step.playTime;
}
