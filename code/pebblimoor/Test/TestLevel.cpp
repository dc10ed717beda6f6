/*
 * Checks level data read from a plist, first for a single Level and then for a LevelManager that
 * moves through a list of levels as xp grows. The list is generated from a table that also
 * supplies the expected values, so the fixture and the expectations cannot drift apart. The
 * manager test keeps its scores in a ScoresInternal storage over a persistency stub and a mocked
 * clock, and runs a table of steps in which each step starts from the state left by the one
 * before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/Test/GameDataPersistencyStub.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/levels/Level.h"
#include "code/pebblimoor/levels/LevelManager.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/Scores.h"
#include "kzs/ScoresInternal.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

using ::testing::Return;

int __test_unit_TestLevel() { return 0; }

namespace {

// All seven capacities differ, so a capacity read under the wrong key would show up.
const char* const kLevelFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>LevelUpPoints</key> <integer>145</integer>\n"
    "  <key>AgeString</key> <string>3 Month old</string>\n"
    "  <key>VisualState</key> <integer>2</integer>\n"
    "  <key>NeedCapacities</key>\n"
    "  <dict>\n"
    "    <key>Hunger</key> <integer>110</integer>\n"
    "    <key>Hygiene</key> <integer>120</integer>\n"
    "    <key>Love</key> <integer>130</integer>\n"
    "    <key>HealthGeneral</key> <integer>60</integer>\n"
    "    <key>HealthDoctor</key> <integer>70</integer>\n"
    "    <key>Fun</key> <integer>140</integer>\n"
    "    <key>Energy</key> <integer>150</integer>\n"
    "  </dict>\n"
    "  <key>GiftSettings</key>\n"
    "  <dict>\n"
    "    <key>MinPrize</key> <integer>10</integer>\n"
    "    <key>MaxPrize</key> <integer>1000</integer>\n"
    "    <key>Period</key> <integer>86400</integer>\n"
    "  </dict>\n"
    "  <key>Reward</key>\n"
    "  <array>\n"
    "    <dict> <key>Value</key> <integer>5</integer> <key>Currency</key> <string>Gems</string> </dict>\n"
    "  </array>\n"
    "</dict>\n"
    "</plist>";

// The position of a name here selects the matching entry in the capacities arrays, so reordering
// or extending the list means changing those arrays and the loops bounded by 7.
const char* const kNeedIds[] = {"Hunger",       "Hygiene", "Love",  "HealthGeneral",
                                "HealthDoctor", "Fun",     "Energy"};

// One entry of the levels fixture, and the same values as the level manager must answer them.
struct LevelEntry {
    int levelUpPoints;
    const char* ageString;
    int visualState;
    int capacities[7];  // in the order of kNeedIds
    int minPrize;
    int maxPrize;
    int period;
};

// Entry 0 is a filler that lets the index equal the level number; its ageString is null, so it
// must not be passed to levelEntryText(). In the last entry HealthGeneral and HealthDoctor differ
// (72 and 73), which exposes a mix-up of the two.
const LevelEntry kLevels[] = {
    {},
    {100, "1 Month old", 1, {100, 100, 100, 50, 50, 100, 100}, 10, 1000, 10000},
    {120, "2 Month old", 1, {110, 110, 110, 55, 55, 110, 110}, 20, 2000, 20000},
    {145, "3 Month old", 2, {120, 120, 120, 60, 60, 120, 120}, 30, 3000, 30000},
    {175, "4 Month old", 2, {130, 130, 130, 65, 65, 130, 130}, 40, 4000, 40000},
    {215, "5 Month old", 3, {145, 145, 145, 72, 73, 145, 145}, 50, 5000, 50000},
};

// Builds one dictionary of the Levels array. Values are inserted without XML escaping, so
// ageString must not contain ampersands or opening angle brackets.
std::string levelEntryText(const LevelEntry& level) {
    std::string text = "    <dict>\n";
    text += "      <key>LevelUpPoints</key> <integer>" + std::to_string(level.levelUpPoints) + "</integer>\n";
    text += "      <key>AgeString</key> <string>" + std::string(level.ageString) + "</string>\n";
    text += "      <key>VisualState</key> <integer>" + std::to_string(level.visualState) + "</integer>\n";
    text += "      <key>NeedCapacities</key>\n      <dict>\n";
    for (int need = 0; need < 7; ++need) {
        text += "        <key>" + std::string(kNeedIds[need]) + "</key> <integer>" +
                std::to_string(level.capacities[need]) + "</integer>\n";
    }
    text += "      </dict>\n      <key>GiftSettings</key>\n      <dict>\n";
    text += "        <key>MinPrize</key> <integer>" + std::to_string(level.minPrize) + "</integer>\n";
    text += "        <key>MaxPrize</key> <integer>" + std::to_string(level.maxPrize) + "</integer>\n";
    text += "        <key>Period</key> <integer>" + std::to_string(level.period) + "</integer>\n";
    text += "      </dict>\n    </dict>\n";
    return text;
}

// The empty dictionary placed first keeps the array index equal to the level number, so the data
// of level 1 sits at position 1.
std::string levelsFixture() {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
        "1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n  <key>Levels</key>\n  <array>\n    <dict/>\n";
    for (int index = 1; index <= 5; ++index) text += levelEntryText(kLevels[index]);
    return text + "  </array>\n</dict>\n</plist>";
}

// The EXPECT macros go on comparing the other fields after a mismatch. Failures point at lines in
// this helper, so in the step loop it is the SCOPED_TRACE text that tells which step was being
// checked.
void expectLevelData(const LevelManager& levelManager, const LevelEntry& level) {
    EXPECT_EQ(levelManager.getVisualState(), level.visualState);
    EXPECT_EQ(levelManager.getLevelUpPoints(), level.levelUpPoints);
    EXPECT_STREQ(levelManager.getAgeString().c_str(), level.ageString);
    for (int need = 0; need < 7; ++need)
        EXPECT_EQ(levelManager.getNeedCapacity(kNeedIds[need]), level.capacities[need]) << kNeedIds[need];
    EXPECT_EQ(levelManager.getGiftMinPrize(), level.minPrize);
    EXPECT_EQ(levelManager.getGiftMaxPrize(), level.maxPrize);
    EXPECT_EQ(levelManager.getGiftPeriod(), level.period);
}

}  // namespace

TEST(Level, levelOpearions) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kLevelFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    Level level(3);
    EXPECT_TRUE(level.build(plist));

    EXPECT_EQ(level.getLevelIndex(), 3);
    EXPECT_EQ(level.getVisualState(), 2);
    EXPECT_EQ(level.getLevelUpPoints(), 145);
    EXPECT_STREQ(level.getAgeString().c_str(), "3 Month old");
    const int capacities[] = {110, 120, 130, 60, 70, 140, 150};
    for (int need = 0; need < 7; ++need)
        EXPECT_EQ(level.getNeedCapacity(kNeedIds[need]), capacities[need]) << kNeedIds[need];
    EXPECT_EQ(level.getGiftMinPrize(), 10);
    EXPECT_EQ(level.getGiftMaxPrize(), 1000);
    EXPECT_EQ(level.getGiftPeriod(), 86400);
    // The Reward array lists Gems alone, so a currency without an entry must give 0.
    EXPECT_EQ(level.getReward("Coins"), 0);
    EXPECT_EQ(level.getReward("Gems"), 5);
}

TEST(LevelManager, levelManagerOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(levelsFixture());
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);
    ASSERT_TRUE(plist->objectForKey("Levels"));
    // The cast yields null if the value under Levels is not an array, and the next assertion then
    // stops the test.
    auto* levelsArray = dynamic_cast<qxzorb::QXArray*>(plist->objectForKey("Levels"));
    ASSERT_TRUE(levelsArray);

    KZS::Moclock clock;
    KZS::GameDataPersistencyStub persistency;
    // The storage is built on the stub and the clock, and Scores on the storage; declared in this
    // order, each object is destroyed before the ones it was built from.
    KZS::ScoresInternal storage(persistency, clock);
    KZS::Scores scores(storage);
    const boost::posix_time::ptime t(boost::gregorian::date(2013, 10, 29));
    EXPECT_CALL(clock, getLocalTime()).WillRepeatedly(Return(t));
    storage.registerScore("xp", 0, false, 100, 0, false);
    storage.registerScore("Level", 1, false, 50, 1, false);

    GameCharacterMock gameCharacterMock;
    // Six is the number of level-ups in the step table, from level 1 to level 7, so adding or
    // removing such a step changes this count.
    EXPECT_CALL(gameCharacterMock, onLevelCompletion()).Times(6);

    LevelManager levelManager(gameCharacterMock);
    EXPECT_TRUE(levelManager.build(levelsArray, scores));

    EXPECT_EQ(levelManager.getCurrentLevel(), 1);
    expectLevelData(levelManager, kLevels[1]);
    EXPECT_EQ(levelManager.getElapsedLevelUpPoints(), 100);
    EXPECT_EQ(levelManager.getXp(), 0);

    enum Call { Increase, Reset };
    // A level-up sets xp to 0 and drops the excess: 101 points against 100 give level 2 with xp 0,
    // and 400 against 145 advance one level, not two. The elapsed column holds the points still
    // needed, so 101 of 120 leaves 19. Past the fifth level the number keeps rising to 6 and 7
    // while the data of entry 5 stays in use.
    const struct {
        Call call;
        int amount;
        int xp;
        int level;  // 0: the level is not looked at
        int entry;
        int levelUpPoints;
        int elapsed;
    } steps[] = {
        {Increase, 25, 25, 0, 0, 100, 75},   {Increase, 25, 50, 0, 0, 100, 50},
        {Reset, 0, 0, 0, 0, 100, 100},       {Increase, 101, 0, 2, 2, 120, 120},
        {Increase, 101, 101, 2, 2, 120, 19}, {Increase, 20, 0, 3, 3, 145, 145},
        {Increase, 20, 20, 3, 3, 145, 125},  {Increase, 400, 0, 4, 4, 175, 175},
        {Increase, 400, 0, 5, 5, 215, 215},  {Increase, 400, 0, 6, 5, 215, 215},
        {Increase, 400, 0, 7, 5, 215, 215},
    };
    int stepNumber = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE("step " + std::to_string(++stepNumber));
        if (step.call == Increase)
            levelManager.increaseXp(step.amount, false);
        else
            levelManager.resetXp();
        EXPECT_EQ(levelManager.getXp(), step.xp);
        if (step.level != 0) {
            EXPECT_EQ(levelManager.getCurrentLevel(), step.level);
            expectLevelData(levelManager, kLevels[step.entry]);
        }
        EXPECT_EQ(levelManager.getLevelUpPoints(), step.levelUpPoints);
        EXPECT_EQ(levelManager.getElapsedLevelUpPoints(), step.elapsed);
    }
}
