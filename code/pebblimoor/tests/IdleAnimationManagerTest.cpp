/*
 * Checks how an IdleAnimationManager picks an animation for a value from prioritised rules, each
 * holding value ranges. The helpers rule(), range() and animation() nest into plist text, which
 * the fixture parses and hands to the manager. Lower priority numbers are tried first, and a rule
 * or range that yields no animation passes the choice on. Bad input makes build() return false and
 * raises an alert.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/idle/IdleAnimationManager.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"

using ManagerTestSupport::parse;
using ::testing::NiceMock;

namespace {

std::string rule(const std::string& id, int priority, const std::string& cases) {
    return "<key>" + id + "</key> <dict> <key>Priority</key> <integer>" + std::to_string(priority) +
           "</integer> <key>Cases</key> <array>" + cases + "</array> </dict>";
}

// An empty description leaves its key out altogether, and empty animations give an empty array,
// which is still a valid range.
std::string range(int min, int max, const std::string& animations, const std::string& description = "") {
    std::string text = "<dict> <key>MinValue</key> <integer>" + std::to_string(min) +
                       "</integer> <key>MaxValue</key> <integer>" + std::to_string(max) +
                       "</integer> <key>Animations</key> <array>" + animations + "</array>";
    if (!description.empty()) text += " <key>Description</key> <string>" + description + "</string>";
    return text + "</dict>";
}

std::string animation(const std::string& name) { return "<string>" + name + "</string>"; }

class IdleAnimationManagerTest : public ::testing::Test {
protected:
    IdleAnimationManagerTest() : manager(m_character) {}

    bool build(const std::string& body) {
        // The fixture keeps the parsed plist, so it stays alive while the test queries the
        // manager.
        m_plist = parse(body);
        manager.init();
        return manager.build(m_plist.get());
    }

private:
    NiceMock<GameCharacterMock> m_character;
    ManagerTestSupport::Plist m_plist;

protected:
    IdleAnimationManager manager;
};

TEST_F(IdleAnimationManagerTest, RangeWithoutAnimationsLeavesTheChoiceToTheNextRangeOrRule) {
    // Broken has priority 1 and is asked first. For 40 its range does not match; for 70 it matches
    // but is empty, so Mood follows. Mood's first range matches 40 but is empty as well, so its
    // second answers Content. Fallback also covers 70 but is never reached.
    ASSERT_TRUE(build(rule("Mood", 2, range(0, 50, "", "Empty") + range(0, 100, animation("Content"), "Ok")) +
                      rule("Fallback", 3, range(60, 100, animation("Yawn"))) +
                      rule("Broken", 1, range(55, 100, ""))));
    for (int value : {40, 70}) {
        std::string description = "unchanged";
        EXPECT_EQ(manager.getAnimation(value, description), "Content") << value;
        EXPECT_EQ(description, "Ok") << value;
    }
    std::string description = "unchanged";
    // No range reaches 200, so the result is empty and the caller's description is left as it was.
    EXPECT_EQ(manager.getAnimation(200, description), "");
    EXPECT_EQ(description, "unchanged");
}

TEST_F(IdleAnimationManagerTest, RulesOfEqualPriorityKeepTheirOrder) {
    // Second and First share priority 1, and the one written earlier wins. Ordering by key would
    // put First ahead and answer A.
    ASSERT_TRUE(build(rule("Second", 1, range(0, 100, animation("B"))) +
                      rule("Third", 2, range(0, 100, animation("C"))) +
                      rule("First", 1, range(0, 100, animation("A")))));
    std::string description;
    EXPECT_EQ(manager.getAnimation(10, description), "B");
}

TEST_F(IdleAnimationManagerTest, BuildFailsOnABadRuleOrRange) {
    // The rows break a rule that is no dictionary, a rule without a priority, a case that is no
    // dictionary, and a range with neither maximum nor animations. Each alert names the rule at
    // fault.
    const struct {
        std::string body;
        std::string text;
    } cases[] = {
        {"<key>Mood</key> <string>x</string>", "All idle nodes must be dictionaries, but Mood isn't\n"},
        {"<key>Mood</key> <dict> <key>Cases</key> <array/> </dict>",
         "Error reading or missing keys for Mood\n"},
        {rule("Mood", 1, "<string>x</string>"), "All idle cases must be dictionaries, but Mood isn't\n"},
        {rule("Mood", 1, "<dict> <key>MinValue</key> <integer>0</integer> </dict>"),
         "Error reading or missing keys for case for Mood\n"},
        {"<key>Sick</key> <dict> <key>Type</key> <string>Need</string> <key>Priority</key> "
         "<integer>1</integer>"
         " <key>Cases</key> <array/> </dict>",
         "Error reading or missing keys for Sick\n"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(build(c.body)) << c.body;
        EXPECT_TRUE(ManagerTestSupport::alerted("Idle Configuration Error", c.text)) << c.text;
    }
}

}  // namespace
