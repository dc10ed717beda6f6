/*
 * Checks how idle animations are picked from plist rules, first with a single rule and then with
 * several rules competing by priority. Each test parses an XML string into a dictionary, builds
 * the object from it and then asks for animations, passing a value and a description string to be
 * filled in. A case offers several animation names, so the tests compare only the common prefix
 * and leave open which one is chosen. The character mock supplies the sleeping state and the need
 * value for the manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/idle/IdleAnimation.h"
#include "code/pebblimoor/idle/IdleAnimationManager.h"
#include "common/services/QXDictionaryUtils.h"
#include "qxzorb/QXDictionary.h"

using ::testing::Return;

int __test_unit_TestIdleAnimation() { return 0; }

namespace {

// One rule with three cases whose ranges meet without overlapping: 0 to 32, 33 to 66 and 67 to
// 100, both bounds inclusive. The cases are not listed in ascending order, so a lookup cannot rely
// on their position in the array.
const char* const kMoodRuleFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>Type</key> <string>Mood</string>\n"
    "  <key>Priority</key> <integer>2</integer>\n"
    "  <key>Cases</key>\n"
    "  <array>\n"
    "    <dict>\n"
    "      <key>Description</key> <string>Normal</string>\n"
    "      <key>MinValue</key> <integer>33</integer> <key>MaxValue</key> <integer>66</integer>\n"
    "      <key>Animations</key>\n"
    "      <array> <string>NormalMood1</string> <string>NormalMood2</string> <string>NormalMood3</string> "
    "</array>\n"
    "    </dict>\n"
    "    <dict>\n"
    "      <key>Description</key> <string>Sad</string>\n"
    "      <key>MinValue</key> <integer>0</integer> <key>MaxValue</key> <integer>32</integer>\n"
    "      <key>Animations</key>\n"
    "      <array> <string>SadMood1</string> <string>SadMood2</string> <string>SadMood3</string> </array>\n"
    "    </dict>\n"
    "    <dict>\n"
    "      <key>Description</key> <string>Happy</string>\n"
    "      <key>MinValue</key> <integer>67</integer> <key>MaxValue</key> <integer>100</integer>\n"
    "      <key>Animations</key>\n"
    "      <array> <string>HappyMood1</string> <string>HappyMood2</string> <string>HappyMood3</string> "
    "</array>\n"
    "    </dict>\n"
    "  </array>\n"
    "</dict>\n"
    "</plist>";

// Three rules over different inputs, where the smallest Priority number wins: Sleep (1) beats Sick
// (2), which beats Mood (3). Only the Sleep case carries a Description, so the description is
// expected to stay empty under the other two rules.
const char* const kRulesFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>Mood</key>\n"
    "  <dict>\n"
    "    <key>Type</key> <string>Mood</string>\n"
    "    <key>Priority</key> <integer>3</integer>\n"
    "    <key>Cases</key>\n"
    "    <array>\n"
    "      <dict>\n"
    "        <key>MinValue</key> <integer>33</integer> <key>MaxValue</key> <integer>66</integer>\n"
    "        <key>Animations</key>\n"
    "        <array> <string>NormalMood1</string> <string>NormalMood2</string> <string>NormalMood3</string> "
    "</array>\n"
    "      </dict>\n"
    "      <dict>\n"
    "        <key>MinValue</key> <integer>0</integer> <key>MaxValue</key> <integer>32</integer>\n"
    "        <key>Animations</key>\n"
    "        <array> <string>SadMood1</string> <string>SadMood2</string> <string>SadMood3</string> </array>\n"
    "      </dict>\n"
    "      <dict>\n"
    "        <key>MinValue</key> <integer>67</integer> <key>MaxValue</key> <integer>100</integer>\n"
    "        <key>Animations</key>\n"
    "        <array> <string>HappyMood1</string> <string>HappyMood2</string> <string>HappyMood3</string> "
    "</array>\n"
    "      </dict>\n"
    "    </array>\n"
    "  </dict>\n"
    "  <key>Sick</key>\n"
    "  <dict>\n"
    "    <key>Type</key> <string>Need</string>\n"
    "    <key>NeedId</key> <string>HealthDoctor</string>\n"
    "    <key>Priority</key> <integer>2</integer>\n"
    "    <key>Cases</key>\n"
    "    <array>\n"
    "      <dict>\n"
    "        <key>MinValue</key> <integer>0</integer> <key>MaxValue</key> <integer>20</integer>\n"
    "        <key>Animations</key>\n"
    "        <array> <string>SickMood1</string> <string>SickMood2</string> <string>SickMood3</string> "
    "</array>\n"
    "      </dict>\n"
    "    </array>\n"
    "  </dict>\n"
    "  <key>Sleep</key>\n"
    "  <dict>\n"
    "    <key>Type</key> <string>Sleep</string>\n"
    "    <key>Priority</key> <integer>1</integer>\n"
    "    <key>Cases</key>\n"
    "    <array>\n"
    "      <dict>\n"
    "        <key>Description</key> <string>Sleeping</string>\n"
    "        <key>MinValue</key> <integer>1</integer> <key>MaxValue</key> <integer>1</integer>\n"
    "        <key>Animations</key>\n"
    "        <array> <string>SleepMood1</string> <string>SleepMood2</string> <string>SleepMood3</string> "
    "</array>\n"
    "      </dict>\n"
    "    </array>\n"
    "  </dict>\n"
    "</dict>\n"
    "</plist>";

// compare() clamps the length to the end of the name, so a name shorter than the prefix just fails
// to match: an empty name against "SadMood" gives false. An empty prefix matches every name, so a
// caller that expects no animation has to compare with the empty string itself.
bool startsWith(const std::string& name, const std::string& prefix) {
    return name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

TEST(IdleAnimation, idleAnimationOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kMoodRuleFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    GameCharacterMock gameCharacterMock;
    IdleAnimation idleAnimation("Mood", gameCharacterMock);
    EXPECT_TRUE(idleAnimation.build(plist));
    EXPECT_EQ(idleAnimation.getPriority(), 2);

    // The values sit on both edges and inside each range, so 32 must still give Sad while 33 gives
    // Normal.
    const struct {
        int value;
        const char* prefix;
        const char* description;
    } steps[] = {{0, "SadMood", "Sad"},        {20, "SadMood", "Sad"},       {32, "SadMood", "Sad"},
                 {33, "NormalMood", "Normal"}, {50, "NormalMood", "Normal"}, {66, "NormalMood", "Normal"},
                 {67, "HappyMood", "Happy"},   {80, "HappyMood", "Happy"},   {100, "HappyMood", "Happy"}};
    std::string description;
    for (const auto& step : steps) {
        bool eq = startsWith(idleAnimation.getAnimation(step.value, description), step.prefix);
        EXPECT_TRUE(eq) << step.value;
        EXPECT_STREQ(description.c_str(), step.description) << step.value;
    }
    // 200 lies above the highest MaxValue, so no case matches and the name comes back empty.
    EXPECT_STREQ(idleAnimation.getAnimation(200, description).c_str(), "");
}

TEST(IdleAnimation, idleAnimationManagerOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kRulesFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    GameCharacterMock gameCharacterMock;
    IdleAnimationManager idleAnimationManager(gameCharacterMock);
    EXPECT_TRUE(idleAnimationManager.build(plist));

    // Only the Mood rule depends on these values. 200 fits none of its ranges, yet an animation is
    // still expected for it when Sick or Sleep applies.
    const int values[] = {20, 50, 80, 200};
    const struct {
        bool sleeping;
        int healthDoctor;  // -1: the need is not asked
        const char* prefixes[4];
        const char* description;  // after every call that finds an animation
    } phases[] = {
        {false, 100, {"SadMood", "NormalMood", "HappyMood", ""}, ""},
        {false, 50, {"SadMood", "NormalMood", "HappyMood", ""}, ""},
        {false, 10, {"SickMood", "SickMood", "SickMood", "SickMood"}, ""},
        {true, -1, {"SleepMood", "SleepMood", "SleepMood", "SleepMood"}, "Sleeping"},
    };
    // Shared by all phases and not cleared between them, so a phase added after the sleeping one
    // would start with "Sleeping" still in the string.
    std::string description;
    for (const auto& phase : phases) {
        // Google Mock tries the newest matching expectation first, so each phase replaces the
        // return value of the one before. Four calls for the four values below mean one reading of
        // the sleeping state per lookup on average.
        EXPECT_CALL(gameCharacterMock, isInSleepingMode()).Times(4).WillRepeatedly(Return(phase.sleeping));
        // The sleeping phase sets no expectation here, and the earlier ones have used up their
        // four calls each, so asking for the need while asleep fails the test.
        if (phase.healthDoctor >= 0)
            EXPECT_CALL(gameCharacterMock, getNeedValueInPercents("HealthDoctor"))
                .Times(4)
                .WillRepeatedly(Return(phase.healthDoctor));
        for (int i = 0; i < 4; ++i) {
            const std::string animation = idleAnimationManager.getAnimation(values[i], description);
            if (*phase.prefixes[i] == '\0') {
                EXPECT_STREQ(animation.c_str(), "") << values[i];
                continue;
            }
            bool eq = startsWith(animation, phase.prefixes[i]);
            EXPECT_TRUE(eq) << values[i] << " " << animation;
            EXPECT_STREQ(description.c_str(), phase.description) << values[i];
        }
    }
}
