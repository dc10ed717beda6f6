/*
 * Pins the exact text of constants that are easily mixed up, such as "LevelUp" and "levelUp",
 * since a change of case or spacing would still compile.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GlobalConstants.h"

namespace gc = GlobalConstants;

TEST(GlobalConstants, KeepsNamesThatDifferOnlyInCaseOrHoldSpacesApart) {
    EXPECT_STREQ(gc::Notifications::LevelUp, "LevelUp");
    EXPECT_STREQ(gc::TesterControls::LevelUp, "levelUp");
    EXPECT_STREQ(gc::Notifications::LevelUpDialog, "LevelUp.dialog");
    EXPECT_STREQ(gc::Notifications::LevelUpItems, "levelUp.items");
    EXPECT_STREQ(gc::StoredValues::NotUsingDiaper, "not using diaper");
    EXPECT_STREQ(gc::StoredValues::Active, "active");
    EXPECT_STREQ(gc::ConfigKeys::Active, "Active");
    EXPECT_STREQ(gc::NameParts::ScreenshotDone, "screenshot.done.");
    // The prefix brings its own underscore, so a name is appended directly.
    EXPECT_EQ(std::string(gc::NameParts::User) + "Level", "User_Level");
}
