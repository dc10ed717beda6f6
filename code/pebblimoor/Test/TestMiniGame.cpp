/*
 * Checks that mini-game settings parsed from a property list come back through the getters, and
 * that a lower score does not replace a higher one. The first test drives one game against a
 * mocked score, so its reads and writes are counted exactly. The second drives the manager over
 * score storage backed by a stubbed persistency and a mocked clock, so a score is read back
 * through the same objects that stored it. Both parse an XML string first and stop if that fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/Test/GameDataPersistencyStub.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/Test/ScoreMock.h"
#include "code/pebblimoor/minigames/MiniGame.h"
#include "code/pebblimoor/minigames/MiniGameManager.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/Scores.h"
#include "kzs/ScoresInternal.h"
#include "qxzorb/QXDictionary.h"

using boost::gregorian::date;
using boost::posix_time::ptime;
using ::testing::AnyNumber;
using ::testing::Return;

// Has external linkage, unlike the constants below, so another translation unit can refer to it
// and its name has to stay unique in the linked program.
int __test_unit_TestMiniGame() { return 0; }

namespace {

const char* const kMiniGameFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>CurrencyMultiplier</key> <real>1.1</real>\n"
    "  <key>NeedMultiplier</key> <real>2.1</real>\n"
    "</dict>\n"
    "</plist>";

// Each need has its own threshold and each game its own pair of multipliers, so a getter that
// returned the value of the wrong key would fail a check. A threshold or multiplier changed here
// must also change in the tables of miniGameManagerOperations.
const char* const kMiniGamesFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>Common</key>\n"
    "  <dict>\n"
    "    <key>NeedThresholds</key>\n"
    "    <dict>\n"
    "      <key>Health</key> <integer>10</integer> <key>Hunger</key> <integer>20</integer>\n"
    "      <key>Hygiene</key> <integer>30</integer> <key>Love</key> <integer>40</integer>\n"
    "      <key>Fun</key> <integer>50</integer> <key>Energy</key> <integer>60</integer>\n"
    "    </dict>\n"
    "    <key>PlayOn</key>\n"
    "    <dict>\n"
    "      <key>PlayOnDialogTimeout</key> <integer>3</integer>\n"
    "      <key>TimesToShowPlayOnDialog</key> <integer>2</integer>\n"
    "      <key>PlayOnPrice</key>\n"
    "      <array>\n"
    "        <dict> <key>Value</key> <integer>1</integer> <key>Currency</key> <string>Gems</string> </dict>\n"
    "        <dict> <key>Value</key> <integer>2</integer> <key>Currency</key> <string>Gems</string> </dict>\n"
    "        <dict> <key>Value</key> <integer>4</integer> <key>Currency</key> <string>Gems</string> </dict>\n"
    "      </array>\n"
    "    </dict>\n"
    "  </dict>\n"
    "  <key>Tossing</key>\n"
    "  <dict> <key>CurrencyMultiplier</key> <real>1.1</real> <key>NeedMultiplier</key> <real>2.1</real> "
    "</dict>\n"
    "  <key>Catching</key>\n"
    "  <dict> <key>CurrencyMultiplier</key> <real>1.2</real> <key>NeedMultiplier</key> <real>2.2</real> "
    "</dict>\n"
    "  <key>Serving</key>\n"
    "  <dict> <key>CurrencyMultiplier</key> <real>1.3</real> <key>NeedMultiplier</key> <real>2.3</real> "
    "</dict>\n"
    "</dict>\n"
    "</plist>";

}  // namespace

TEST(MiniGame, miniGameOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kMiniGameFixture);
    // ASSERT_TRUE leaves the test on failure, so a null pointer is not dereferenced on the next
    // line; EXPECT_TRUE would carry on.
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    ScoreMock scoreMock;
    MiniGame miniGame("myMiniGame", scoreMock);
    EXPECT_TRUE(miniGame.build(plist));
    EXPECT_STREQ(miniGame.getId().c_str(), "myMiniGame");
    // EXPECT_EQ allows no tolerance on floats, so the getter has to return exactly the float that
    // the literal 1.1f stands for.
    EXPECT_EQ(miniGame.getCurrencyMultiplier(), 1.1f);
    EXPECT_EQ(miniGame.getNeedMultiplier(), 2.1f);

    // The five answers are used up in call order: getHighScore takes 0, setHighScore(50) takes 0
    // for its comparison, the next getHighScore takes 50, setHighScore(40) takes 50 and the last
    // getHighScore takes 50. An added or dropped read breaks the count and can shift later
    // answers.
    EXPECT_CALL(scoreMock, getValue())
        .Times(5)
        .WillOnce(Return(0))
        .WillOnce(Return(0))
        .WillOnce(Return(50))
        .WillOnce(Return(50))
        .WillOnce(Return(50));
    // One write is expected in the whole test, so setHighScore(40) must leave the score alone: 40
    // is below the 50 it has just read.
    EXPECT_CALL(scoreMock, setValue(50)).Times(1);
    EXPECT_EQ(miniGame.getHighScore(), 0);
    miniGame.setHighScore(50);
    EXPECT_EQ(miniGame.getHighScore(), 50);
    miniGame.setHighScore(40);
    EXPECT_EQ(miniGame.getHighScore(), 50);
}

TEST(MiniGame, miniGameManagerOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kMiniGamesFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    KZS::Moclock clock;
    GameCharacterMock gameCharacterMock;
    KZS::GameDataPersistencyStub persistency;
    KZS::ScoresInternal storage(persistency, clock);
    KZS::Scores scores(storage);
    EXPECT_CALL(clock, getLocalTime()).Times(AnyNumber()).WillRepeatedly(Return(ptime(date(2013, 10, 29))));
    // The names are the game id plus HighScore, and each score starts at 0, which the first high
    // score check below relies on.
    for (const char* game : {"Tossing", "Catching", "Serving"})
        storage.registerScore(std::string(game) + "HighScore", 0, true, 1000, 0, false);

    MiniGameManager miniGameManager;
    EXPECT_TRUE(miniGameManager.build(plist, scores));

    const struct {
        const char* needId;
        int threshold;
    } thresholds[] = {{"Health", 10}, {"Hunger", 20}, {"Hygiene", 30},
                      {"Love", 40},   {"Fun", 50},    {"Energy", 60}};
    for (const auto& need : thresholds)
        EXPECT_EQ(miniGameManager.getNeedThreshold(need.needId), need.threshold);
    EXPECT_EQ(miniGameManager.getPlayOnDialogTimeout(), 3);
    EXPECT_EQ(miniGameManager.getTimesToShowPlayOnDialog(), 3);
    // The index counts from zero, so 0 picks the first PlayOnPrice entry, which costs 1; the two
    // after it cost 2 and 4.
    EXPECT_EQ(miniGameManager.getPlayOnPrice(0), 1);
    EXPECT_STREQ(miniGameManager.getPlayOnCurrency(0).c_str(), "Gems");

    const struct {
        const char* gameId;
        float needMultiplier;
        float currencyMultiplier;
    } games[] = {{"Tossing", 2.1f, 1.1f}, {"Catching", 2.2f, 1.2f}, {"Serving", 2.3f, 1.3f}};
    for (const auto& game : games) {
        EXPECT_EQ(miniGameManager.getMiniGameNeedMultiplier(game.gameId), game.needMultiplier) << game.gameId;
        EXPECT_EQ(miniGameManager.getMiniGameCurrencyMultiplier(game.gameId), game.currencyMultiplier)
            << game.gameId;
    }

    EXPECT_EQ(miniGameManager.getMiniGameHighScore("Tossing"), 0);
    miniGameManager.setMiniGameHighScore("Tossing", 50);
    EXPECT_EQ(miniGameManager.getMiniGameHighScore("Tossing"), 50);
    // The stored 50 must survive this lower value, here with the comparison made against the
    // storage instead of scripted answers.
    miniGameManager.setMiniGameHighScore("Tossing", 40);
    EXPECT_EQ(miniGameManager.getMiniGameHighScore("Tossing"), 50);
}
