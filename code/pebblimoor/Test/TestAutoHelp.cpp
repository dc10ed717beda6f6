/*
 * Checks that AutoHelp returns its configured delays while the character's level is below the
 * expiry level and -1 once it is past it. The level comes from the character mock when a delay is
 * asked for, so changing the mock's answer changes the result without a rebuild.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/hints/AutoHelp.h"
#include "common/services/QXDictionaryUtils.h"
#include "qxzorb/QXDictionary.h"

using ::testing::Return;

int __test_unit_TestAutoHelp() { return 0; }

namespace {

const char* const kAutoHelpFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>InitialDelay</key> <integer>5</integer>\n"
    "  <key>PeriodicDelay</key> <integer>30</integer>\n"
    "  <key>ExpiredLevel</key> <integer>5</integer>\n"
    "</dict>\n"
    "</plist>";

}  // namespace

TEST(AutoHelp, autoHelpTest) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kAutoHelpFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    GameCharacterMock gameCharacterMock;
    AutoHelp autoHelp(gameCharacterMock);
    EXPECT_TRUE(autoHelp.build(plist));

    // Two reads, one for each getter. Level 2 is below the ExpiredLevel of 5, so the delays are
    // the fixture's 5 and 30.
    EXPECT_CALL(gameCharacterMock, getCurrentLevel()).Times(2).WillRepeatedly(Return(2));
    EXPECT_EQ(autoHelp.getInitialDelay(), 5);
    EXPECT_EQ(autoHelp.getPeriodicDelay(), 30);

    // gMock tries the newest matching expectation first, so level 6 now replaces level 2.
    EXPECT_CALL(gameCharacterMock, getCurrentLevel()).Times(2).WillRepeatedly(Return(6));
    EXPECT_EQ(autoHelp.getInitialDelay(), -1);
    EXPECT_EQ(autoHelp.getPeriodicDelay(), -1);
}
