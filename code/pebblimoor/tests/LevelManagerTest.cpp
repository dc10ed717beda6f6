/*
 * Checks how a LevelManager moves between levels and turns experience into percentages. Level and
 * experience live in a score storage that the fixture fills before the manager is built, so a test
 * can start at any level. Each level's settings come from plist entries made by levelEntry(). The
 * character mock counts onLevelCompletion(), which reports a completed change of level, downwards
 * as well as upwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/Test/GameDataPersistencyStub.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/levels/LevelManager.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/Scores.h"
#include "kzs/ScoresInternal.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

using ::testing::NiceMock;

namespace {

// With complete set to false the entry lacks its AgeString, which is enough to keep that level
// from building.
std::string levelEntry(int levelUpPoints, bool complete = true) {
    std::string entry =
        "<dict><key>LevelUpPoints</key><integer>" + std::to_string(levelUpPoints) + "</integer>";
    if (complete) entry += "<key>AgeString</key><string>baby</string>";
    return entry +
           "<key>VisualState</key><integer>1</integer>"
           "<key>NeedCapacities</key><dict><key>Hunger</key><integer>100</integer></dict>"
           "<key>GiftSettings</key><dict><key>MinPrize</key><integer>1</integer><key>MaxPrize</key>"
           "<integer>10</integer><key>Period</key><integer>60</integer></dict></dict>";
}

class LevelManagerTest : public ::testing::Test {
protected:
    // The storage needs the persistency and the clock, and the scores need the storage, so the
    // members must stay declared in this order.
    LevelManagerTest() : m_storage(m_persistency, m_clock), m_scores(m_storage) {}

    bool build(const std::string& entries, int level) {
        // Both scores have to be registered before m_levels.build() below, which takes the
        // starting level from them.
        m_storage.registerScore("xp", 0, false, 100, 0, false);
        m_storage.registerScore("Level", level, false, 50, 1, false);
        // The empty dictionary fills index 0, so an entry's index equals its level number and the
        // first levelEntry() belongs to level 1.
        qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
            "version=\"1.0\"><dict><key>Levels</key><array><dict/>" +
            entries + "</array></dict></plist>");
        auto* levels = plist ? dynamic_cast<qxzorb::QXArray*>(plist->objectForKey("Levels")) : nullptr;
        return levels && m_levels.build(levels, m_scores);
    }

    NiceMock<KZS::Moclock> m_clock;
    KZS::GameDataPersistencyStub m_persistency;
    KZS::ScoresInternal m_storage;
    KZS::Scores m_scores;
    GameCharacterMock m_character;
    LevelManager m_levels{m_character};
};

// With zero points there is nothing to divide by, so the answer is 0 for the current level and for
// any experience given.
TEST_F(LevelManagerTest, ZeroLevelUpPointsGiveZeroPercent) {
    ASSERT_TRUE(build(levelEntry(0) + levelEntry(0), 1));
    EXPECT_EQ(m_levels.getXpInPercents(), 0);
    EXPECT_EQ(m_levels.getXpOfLevelInPercents(50, 2), 0);
}

TEST_F(LevelManagerTest, PercentOfAnotherLevel) {
    ASSERT_TRUE(build(levelEntry(100) + levelEntry(120) + levelEntry(145), 1));
    // 60 of 145 is 41.4 percent, cut down to 41.
    EXPECT_EQ(m_levels.getXpOfLevelInPercents(60, 3), 41);
    EXPECT_EQ(m_levels.getXpOfLevelInPercents(60, 9), 41) << "beyond the entries the last one counts";
}

// Beyond the configured entries the level number keeps counting; losing experience there
// goes one level number down, not to the entry before the last.
TEST_F(LevelManagerTest, LevelDownFromBeyondTheEntriesGoesOneLevelDown) {
    // Level 12 uses the third and last entry. After the loss the level is 11, which still lies
    // beyond the entries, so the points remain 145.
    ASSERT_TRUE(build(levelEntry(100) + levelEntry(120) + levelEntry(145), 12));
    EXPECT_CALL(m_character, onLevelCompletion()).Times(1);
    m_levels.increaseXp(-10, false);
    EXPECT_EQ(m_levels.getCurrentLevel(), 11);
    EXPECT_EQ(m_levels.getLevelUpPoints(), 145);
}

TEST_F(LevelManagerTest, LevelDownAtLevelOneDoesNothing) {
    ASSERT_TRUE(build(levelEntry(100) + levelEntry(120), 1));
    EXPECT_CALL(m_character, onLevelCompletion()).Times(0);
    // Experience is already 0 and there is no level below 1, so the loss is dropped and no change
    // is reported.
    m_levels.increaseXp(-10, false);
    EXPECT_EQ(m_levels.getCurrentLevel(), 1);
}

// A level whose entry does not build is not entered: the level number, the experience and
// the level's settings stay together.
TEST_F(LevelManagerTest, LevelThatDoesNotBuildIsNotEntered) {
    ASSERT_TRUE(build(levelEntry(100) + levelEntry(120, false), 1));
    EXPECT_CALL(m_character, onLevelCompletion()).Times(0);
    // 150 would fill level 1, but level 2 cannot be entered, so experience stops at the 100 that
    // level 1 asks for.
    m_levels.increaseXp(150, false);
    EXPECT_EQ(m_levels.getCurrentLevel(), 1);
    EXPECT_EQ(m_levels.getLevelUpPoints(), 100);
    EXPECT_EQ(m_levels.getXp(), 100);
}

TEST_F(LevelManagerTest, BoostGoesStraightToAHigherLevel) {
    ASSERT_TRUE(build(levelEntry(100) + levelEntry(120) + levelEntry(145) + levelEntry(175), 2));
    // A boost to the current level is refused and reports nothing; the jump from 2 to 4 reports
    // once, not once for each level passed.
    EXPECT_CALL(m_character, onLevelCompletion()).Times(1);
    EXPECT_FALSE(m_levels.boostLevel(2));
    EXPECT_TRUE(m_levels.boostLevel(4));
    EXPECT_EQ(m_levels.getCurrentLevel(), 4);
    EXPECT_EQ(m_levels.getLevelUpPoints(), 175);
}

}  // namespace
