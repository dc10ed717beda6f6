/*
 * Checks toys built from plist text, first one toy on its own and then a box of two. Each test
 * parses an XML fixture into a dictionary, sets its mock expectations, builds the object and
 * compares its getters with the fixture's values. The first test gives the toy a mocked score and
 * checks influence for several interaction counts. The second runs real score classes over mocked
 * persistency and clock, then plays the toys in turn to see influence shrink with repetition and
 * recover after a change of toy.
 */
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cmath>
#include <string>

#include "code/pebblimoor/Test/GameCharacterMock.h"
#include "code/pebblimoor/Test/GameDataPersistencyMock.h"
#include "code/pebblimoor/Test/Moclock.h"
#include "code/pebblimoor/Test/ScoreMock.h"
#include "code/pebblimoor/tools/Toy.h"
#include "code/pebblimoor/tools/ToyBox.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/Scores.h"
#include "kzs/ScoresInternal.h"
#include "qxzorb/QXDictionary.h"

using ::testing::_;
using ::testing::DoAll;
using ::testing::Return;
using ::testing::SetArgReferee;

int __test_unit_TestToy() { return 0; }

namespace {

// Describes one toy without its id; the test passes "Hand" to the constructor instead. The
// expected influences below are derived from InfluenceMultiplier and NeedInfluences, so a change
// to either here means reworking that table.
const char* const kHandFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>WonAtLevel</key> <integer>3</integer>\n"
    "  <key>InfluenceMultiplier</key> <real>1.1</real>\n"
    "  <key>RotateX</key> <real>20.5</real>\n"
    "  <key>IsCatchable</key> <true/>\n"
    "  <key>PhysicsDefs</key> <string>hand.plist</string>\n"
    "  <key>Particles</key> <string>handParticles.plist</string>\n"
    "  <key>Sounds</key>\n"
    "  <dict>\n"
    "    <key>ChangeDirection</key> <string>ChangeDirection.mp3</string>\n"
    "    <key>SoftCollision</key> <string>SoftCollision.mp3</string>\n"
    "    <key>StrongCollision</key> <string>StrongCollision.mp3</string>\n"
    "    <key>Pickup</key> <string>Pickup.mp3</string>\n"
    "    <key>Release</key> <string>Release.mp3</string>\n"
    "  </dict>\n"
    "  <key>NeedInfluences</key>\n"
    "  <dict>\n"
    "    <key>Love</key> <dict> <key>Shake</key> <real>0.25</real> <key>Collision</key> <real>0</real> "
    "</dict>\n"
    "    <key>Fun</key> <dict> <key>Shake</key> <real>0</real> <key>Collision</key> <real>1</real> </dict>\n"
    "  </dict>\n"
    "</dict>\n"
    "</plist>";

// The top-level keys are the toy ids, and they must match the names under which the test registers
// scores. The Hand entry repeats the values of the single-toy fixture. Leg leaves out RotateX,
// Particles and the Pickup and Release sounds, which lets the test check what the getters return
// for absent keys.
const char* const kToyBoxFixture =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "  <key>Hand</key>\n"
    "  <dict>\n"
    "    <key>WonAtLevel</key> <integer>3</integer>\n"
    "    <key>InfluenceMultiplier</key> <real>1.1</real>\n"
    "    <key>RotateX</key> <real>20.5</real>\n"
    "    <key>IsCatchable</key> <true/>\n"
    "    <key>PhysicsDefs</key> <string>hand.plist</string>\n"
    "    <key>Particles</key> <string>handParticles.plist</string>\n"
    "    <key>Sounds</key>\n"
    "    <dict>\n"
    "      <key>ChangeDirection</key> <string>ChangeDirection.mp3</string>\n"
    "      <key>SoftCollision</key> <string>SoftCollision.mp3</string>\n"
    "      <key>StrongCollision</key> <string>StrongCollision.mp3</string>\n"
    "      <key>Pickup</key> <string>Pickup.mp3</string>\n"
    "      <key>Release</key> <string>Release.mp3</string>\n"
    "    </dict>\n"
    "    <key>NeedInfluences</key>\n"
    "    <dict>\n"
    "      <key>Love</key> <dict> <key>Shake</key> <real>0.25</real> <key>Collision</key> <real>0</real> "
    "</dict>\n"
    "      <key>Fun</key> <dict> <key>Shake</key> <real>0</real> <key>Collision</key> <real>1</real> "
    "</dict>\n"
    "    </dict>\n"
    "  </dict>\n"
    "  <key>Leg</key>\n"
    "  <dict>\n"
    "    <key>WonAtLevel</key> <integer>5</integer>\n"
    "    <key>InfluenceMultiplier</key> <real>1.4</real>\n"
    "    <key>IsCatchable</key> <false/>\n"
    "    <key>PhysicsDefs</key> <string>leg.plist</string>\n"
    "    <key>Sounds</key>\n"
    "    <dict>\n"
    "      <key>ChangeDirection</key> <string>ChangeDirection.mp3</string>\n"
    "      <key>SoftCollision</key> <string>SoftCollision.mp3</string>\n"
    "      <key>StrongCollision</key> <string>StrongCollision.mp3</string>\n"
    "    </dict>\n"
    "    <key>NeedInfluences</key>\n"
    "    <dict>\n"
    "      <key>Love</key> <dict> <key>Shake</key> <real>0.25</real> <key>Collision</key> <real>0</real> "
    "</dict>\n"
    "      <key>Fun</key> <dict> <key>Shake</key> <real>0</real> <key>Collision</key> <real>1</real> "
    "</dict>\n"
    "    </dict>\n"
    "  </dict>\n"
    "</dict>\n"
    "</plist>";

// Each name plus ".mp3" is the file the Hand entries give for it, so loops can build the expected
// value. Leg has only the first three and is therefore checked call by call.
const char* const kSoundEvents[] = {"ChangeDirection", "SoftCollision", "StrongCollision", "Pickup",
                                    "Release"};

}  // namespace

TEST(Toy, toyOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kHandFixture);
    // A fatal assertion is needed here, because the next line dereferences the pointer.
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    ScoreMock scoreMock;
    // The mock stores nothing, so the two scripted reads stand for the score before and after
    // win(): 0 makes isWon() false, then 1 makes it true. A third read anywhere in the test, even
    // during build(), would fail it.
    EXPECT_CALL(scoreMock, getValue()).Times(2).WillOnce(Return(0)).WillOnce(Return(1));
    EXPECT_CALL(scoreMock, setValue(1)).Times(1);

    Toy toy("Hand", scoreMock);
    EXPECT_TRUE(toy.build(plist));

    EXPECT_STREQ(toy.getId().c_str(), "Hand");
    EXPECT_EQ(toy.getWonAtLevel(), 3);
    // Exact comparison works because 20.5 has an exact binary form.
    EXPECT_EQ(toy.getRotateAccordingToX(), 20.5f);
    EXPECT_TRUE(toy.isCatchable());
    EXPECT_STREQ(toy.getPhysicsFile().c_str(), "hand.plist");
    EXPECT_STREQ(toy.getParticles().c_str(), "handParticles.plist");
    for (const char* event : kSoundEvents)
        EXPECT_STREQ(toy.getSound(event).c_str(), (std::string(event) + ".mp3").c_str());
    EXPECT_FALSE(toy.isWon());

    toy.win();
    EXPECT_TRUE(toy.isWon());

    // Column n of every expected row belongs to counts[n]. A new count needs another entry in each
    // row and a higher loop bound.
    const int counts[] = {1, 4, 16, 100, 200};
    const struct {
        const char* need;
        const char* interaction;
        // Expected values are count * need rate * 1.1 with the fraction dropped, levelling off at
        // 44. For Love/Shake, 4 gives 1.1, so 1; 100 gives 27.5, so 27; 200 would give 55 but 44
        // is expected. For Fun/Collision, 16 gives 17.6, so 17, and 100 would give 110 but again
        // 44 is expected. A zero rate stays 0 at each count.
        int expected[5];
    } influences[] = {
        {"Love", "Shake", {0, 1, 4, 27, 44}},
        {"Love", "Collision", {0, 0, 0, 0, 0}},
        {"Fun", "Shake", {0, 0, 0, 0, 0}},
        {"Fun", "Collision", {1, 4, 17, 44, 44}},
    };
    for (const auto& row : influences) {
        for (int column = 0; column < 5; ++column) {
            EXPECT_EQ(toy.getInfluenceOnNeed(row.need, row.interaction, counts[column]), row.expected[column])
                << row.need << "/" << row.interaction << " x" << counts[column];
        }
    }
}

TEST(Toy, toyBoxOperations) {
    qxzorb::QXDictionary* plist = QXDictUtils::xmlToDictionary(kToyBoxFixture);
    ASSERT_TRUE(plist);
    ASSERT_TRUE(plist->count() > 0);

    // The mocks are declared ahead of the storage that receives them, and locals are destroyed in
    // reverse order, so they outlive it.
    KZS::Moclock clock;
    GameCharacterMock gameCharacterMock;
    KZS::GameDataPersistencyMock persistency;
    KZS::ScoresInternal storage(persistency, clock);
    KZS::Scores scores(storage);
    const std::string toy1 = "Hand";
    const std::string toy2 = "Leg";
    // One fixed instant serves as both the current time and the saved time, so no time passes
    // between them and the result doesn't depend on the real date.
    const boost::posix_time::ptime t(boost::gregorian::date(2013, 10, 29));

    EXPECT_CALL(clock, getLocalTime()).WillRepeatedly(Return(t));
    // These expectations have to be in place before registerScore() and build() run, since the
    // mocks must know them before the first call. loadScore() reports that nothing is stored, so
    // the toys start out not won.
    for (const std::string& toy : {toy1, toy2}) {
        EXPECT_CALL(persistency, loadScore(toy, _)).Times(1).WillOnce(Return(false));
        EXPECT_CALL(persistency, loadScoreSaveTime(toy, _))
            .WillRepeatedly(DoAll(SetArgReferee<1>(t), Return(true)));
        // Exactly two saves per toy are accepted over the whole test, so the later plays must not
        // add more.
        EXPECT_CALL(persistency, saveScore(toy, _)).Times(2);
        EXPECT_CALL(persistency, saveScoreSaveTime(toy, _)).Times(2);
    }
    // Rates are given for streaks 1 to 10 only. An argument outside that range matches no
    // expectation and fails the test, so a streak running on to 11 in the second run would be
    // caught.
    EXPECT_CALL(gameCharacterMock, getInfluenceReductionRate(1)).WillRepeatedly(Return(1.0f));
    EXPECT_CALL(gameCharacterMock, getInfluenceReductionRate(2)).WillRepeatedly(Return(0.75f));
    EXPECT_CALL(gameCharacterMock, getInfluenceReductionRate(3)).WillRepeatedly(Return(0.5f));
    EXPECT_CALL(gameCharacterMock, getInfluenceReductionRate(4)).WillRepeatedly(Return(0.25f));
    for (int streak = 5; streak <= 10; ++streak)
        EXPECT_CALL(gameCharacterMock, getInfluenceReductionRate(streak)).WillRepeatedly(Return(0.05f));

    storage.registerScore(toy1, 0, false, 1, 0, false);
    storage.registerScore(toy2, 0, false, 1, 0, false);

    ToyBox toyBox(gameCharacterMock);
    EXPECT_TRUE(toyBox.build(plist, scores));

    EXPECT_EQ(toyBox.getToyRotateAccordingToX(toy1), 20.5f);
    EXPECT_TRUE(toyBox.isToyCatchable(toy1));
    EXPECT_STREQ(toyBox.getToyPhysicsFile(toy1).c_str(), "hand.plist");
    EXPECT_STREQ(toyBox.getToyParticles(toy1).c_str(), "handParticles.plist");
    for (const char* event : kSoundEvents)
        EXPECT_STREQ(toyBox.getToySound(toy1, event).c_str(), (std::string(event) + ".mp3").c_str());
    EXPECT_FALSE(toyBox.isToyWon(toy1));
    toyBox.winToy(toy1);
    EXPECT_TRUE(toyBox.isToyWon(toy1));
    EXPECT_STREQ(toyBox.getToyIdWonAtThisLevel(3).c_str(), toy1.c_str());

    // Leg has no RotateX, so the getter is expected to give 0; the missing particles and sounds
    // below are expected as empty strings.
    EXPECT_EQ(toyBox.getToyRotateAccordingToX(toy2), 0.0f);
    EXPECT_FALSE(toyBox.isToyCatchable(toy2));
    EXPECT_STREQ(toyBox.getToyPhysicsFile(toy2).c_str(), "leg.plist");
    EXPECT_STREQ(toyBox.getToyParticles(toy2).c_str(), "");
    EXPECT_STREQ(toyBox.getToySound(toy2, "ChangeDirection").c_str(), "ChangeDirection.mp3");
    EXPECT_STREQ(toyBox.getToySound(toy2, "SoftCollision").c_str(), "SoftCollision.mp3");
    EXPECT_STREQ(toyBox.getToySound(toy2, "StrongCollision").c_str(), "StrongCollision.mp3");
    EXPECT_STREQ(toyBox.getToySound(toy2, "Pickup").c_str(), "");
    EXPECT_STREQ(toyBox.getToySound(toy2, "Release").c_str(), "");
    EXPECT_FALSE(toyBox.isToyWon(toy2));
    toyBox.winToy(toy2);
    EXPECT_TRUE(toyBox.isToyWon(toy2));
    EXPECT_STREQ(toyBox.getToyIdWonAtThisLevel(5).c_str(), toy2.c_str());

    // The cast drops the fraction before any streak rate is applied: 100 * 0.25 * 1.1 is 27.5,
    // which becomes 27.
    const float handShake = (int)(100 * 0.25f * 1.1f);
    // Index 0 holds the rate for a streak of 1, so these values must stay in step with the rates
    // scripted on the character mock.
    const float streakRates[] = {1.0f, 0.75f, 0.5f, 0.25f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f};
    auto playRun = [&](const char* run) {
        for (int play = 0; play < 10; ++play) {
            // The play comes before the reading because it is what moves the streak on; the first
            // reading already belongs to streak 1.
            EXPECT_TRUE(toyBox.playToy(toy1));
            // The reduced value is rounded up, unlike the base value. From 27 the plays give 27,
            // 21 (20.25), 14 (13.5), 7 (6.75) and then 2 (1.35) for the fifth to tenth.
            EXPECT_EQ(toyBox.getToyInfluenceOnNeed(toy1, "Love", "Shake", 100),
                      ceil(handShake * streakRates[play]))
                << run << " play " << play + 1;
        }
    };
    playRun("first run");
    EXPECT_TRUE(toyBox.playToy(toy2));
    // Leg gets the full rate although Hand was just played ten times: 100 * 0.25 * 1.4 is 35.
    EXPECT_EQ(toyBox.getToyInfluenceOnNeed(toy2, "Love", "Shake", 100), ceil((100 * 0.25f * 1.4f) * 1.0f));
    // The same ten values are expected again, which holds only if the single play of Leg ended
    // Hand's streak.
    playRun("run after another toy");
}
