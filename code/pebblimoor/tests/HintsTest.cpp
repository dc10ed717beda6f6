/*
 * Checks when automatic help and the rating prompt may appear, with the player's level and stored
 * data supplied by a character mock. The help classes answer delays that depend on the level and
 * give -1 once help has expired. The rating prompt compares play time with the moment it was last
 * shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/hints/AutoHelp.h"
#include "code/pebblimoor/hints/AutoHelpPerLocation.h"
#include "code/pebblimoor/hints/AutoHelpPerTool.h"
#include "code/pebblimoor/prompts/RateUsManager.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"

using ManagerTestSupport::parse;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

TEST(AutoHelpTest, LocationEntryKeepsItsOwnExpiryLevel) {
    // This one is never built from a plist, so it shows the default delays, which the kitchen
    // entry partly overrides.
    NiceMock<GameCharacterMock> character;
    AutoHelp general(character);
    AutoHelpPerLocation perLocation(character);
    auto plist = parse(
        "<key>kitchen</key> <dict> <key>InitialDelay</key> <integer>7</integer>"
        " <key>ExpiredLevel</key> <integer>8</integer> <key>AutoHelpMap</key> <true/> </dict>");
    ASSERT_TRUE(perLocation.build(plist.get()));
    EXPECT_TRUE(perLocation.doesSpecificAutoHelpExists("kitchen"));
    EXPECT_FALSE(perLocation.doesSpecificAutoHelpExists("garden"));
    EXPECT_TRUE(perLocation.isAutoMapOnLevelUp("kitchen"));
    EXPECT_FALSE(general.isAutoMapOnLevelUp());

    // General help ends at level 5, the kitchen's at its own level 8. At level 7 only the kitchen
    // still answers, with its own initial delay of 7 and the periodic 10 that its entry does not
    // set.
    const struct {
        int level;
        int generalInitial, generalPeriodic;
        int kitchenInitial, kitchenPeriodic;
    } levels[] = {
        {1, 4, 10, 7, 10}, {4, 4, 10, 7, 10}, {5, -1, -1, 7, 10}, {7, -1, -1, 7, 10}, {8, -1, -1, -1, -1}};
    for (const auto& l : levels) {
        ON_CALL(character, getCurrentLevel()).WillByDefault(Return(l.level));
        EXPECT_EQ(general.getInitialDelay(), l.generalInitial) << l.level;
        EXPECT_EQ(general.getPeriodicDelay(), l.generalPeriodic) << l.level;
        EXPECT_EQ(perLocation.getInitialDelay("kitchen"), l.kitchenInitial) << l.level;
        EXPECT_EQ(perLocation.getPeriodicDelay("kitchen"), l.kitchenPeriodic) << l.level;
    }
}

TEST(AutoHelpTest, ToolEntryThatIsNoDictionaryFailsTheTable) {
    NiceMock<GameCharacterMock> character;
    AutoHelpPerTool perTool(character);
    auto plist = parse("<key>BasicMeal</key> <integer>3</integer>");
    EXPECT_FALSE(perTool.build(plist.get()));
    EXPECT_TRUE(ManagerTestSupport::alerted("AutoHelpPerTool Configuration Error",
                                            "All tool nodes must be dictionaries, but BasicMeal isn't\n"));
}

TEST(RateUsTest, ShownPromptWaitsForMoreThanTheDelay) {
    NiceMock<GameCharacterMock> character;
    std::map<std::string, std::string> userData;
    ManagerTestSupport::keepUserDataIn(character, userData);
    RateUsManager rateUs(character);
    EXPECT_FALSE(rateUs.gotRequiredLevel(5));
    EXPECT_TRUE(rateUs.gotRequiredLevel(6));
    EXPECT_EQ(rateUs.getEmailSubject(), "Help Us!");
    EXPECT_FALSE(rateUs.getEmailRecipient().empty());

    // Nothing has been shown yet, so there is no delay to wait for, even at play time 0.
    EXPECT_TRUE(rateUs.playTimeDelayExpired(0));
    // The expectation names no action, so gmock still runs the mock's default one.
    EXPECT_CALL(character, saveData("rateUsLastTimeSeen", "600", true));
    rateUs.onShow(600);
    // Shown at 600, the prompt has waited exactly 600 at 1200, which is not enough; 1201 is the
    // first value that passes.
    EXPECT_FALSE(rateUs.playTimeDelayExpired(1200));
    EXPECT_TRUE(rateUs.playTimeDelayExpired(1201));
}

}  // namespace
