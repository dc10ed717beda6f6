/*
 * Tests a toy's influence and a toy box's play streak, level lookup and error handling, using toys
 * written as plist text. The box takes its reduction rate from the character mock and is built
 * with the scores of the fixture base. Tests that build the box register the toys' scores first;
 * the streak test needs no built toys at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "code/pebblimoor/Test/ScoreMock.h"
#include "code/pebblimoor/tests/CatalogueFixtures.h"
#include "code/pebblimoor/tools/Toy.h"
#include "code/pebblimoor/tools/ToyBox.h"
#include "kzs/testing/ExpectedAssertions.h"

namespace {

std::string toyKeys(int wonAtLevel, const std::string& keys = "") {
    return "<key>WonAtLevel</key><integer>" + std::to_string(wonAtLevel) +
           "</integer>"
           "<key>InfluenceMultiplier</key><real>1.4</real>"
           "<key>PhysicsDefs</key><string>ball.plist</string>"
           "<key>NeedInfluences</key><dict><key>Fun</key><dict><key>Collision</key><real>1</real></dict></"
           "dict>" +
           keys;
}

std::string toyEntry(const std::string& id, int wonAtLevel) {
    return "<key>" + id + "</key><dict>" + toyKeys(wonAtLevel) + "</dict>";
}

class ToyBoxTest : public CatalogueFixtures::ScoredCatalogue {
protected:
    ToyBox toyBox{character};
};

TEST_F(ToyBoxTest, InfluenceIsCappedBeforeTheMultiplier) {
    ::testing::NiceMock<ScoreMock> won;
    Toy toy("Ball", won);
    ASSERT_TRUE(toy.build(CatalogueFixtures::plistDictionary(toyKeys(1))));

    // Each collision is worth 1 and the sum is capped at 40 before the factor 1.4: 10 gives 14, 40
    // gives 56 and 50 also gives 56. Capping after the factor would give 40 for both 40 and 50.
    const struct {
        int collisions;
        int influence;
    } cases[] = {{10, 14}, {40, 56}, {50, 56}, {0, 0}};
    for (const auto& test : cases)
        EXPECT_EQ(toy.getInfluenceOnNeed("Fun", "Collision", test.collisions), test.influence)
            << test.collisions;
    // A motion the need does not list and a need the toy does not list both count for nothing.
    EXPECT_EQ(toy.getInfluenceOnNeed("Fun", "Shake", 10), 0);
    EXPECT_EQ(toy.getInfluenceOnNeed("Love", "Collision", 10), 0);
    EXPECT_EQ(toy.getParticles(), "");
    EXPECT_EQ(toy.getRotateAccordingToX(), 0.0f);
    EXPECT_FLOAT_EQ(toy.getInfluenceMultiplier(), 1.4f);
}

TEST_F(ToyBoxTest, ReductionRateIsTheCharactersForThePlayStreak) {
    // A rate equal to the streak shows which streak the box asks for.
    ON_CALL(character, getInfluenceReductionRate(::testing::_)).WillByDefault([](int plays) {
        return static_cast<float>(plays);
    });
    // Nothing has been played yet, so the streak is 0.
    EXPECT_EQ(toyBox.getInfluenceReductionRate(), 0.0f);
    const std::pair<const char*, float> plays[] = {
        {"Ball", 1.0f}, {"Ball", 2.0f}, {"Ball", 3.0f}, {"Drum", 1.0f}};
    for (const auto& [toyId, rate] : plays) {
        toyBox.playToy(toyId);
        EXPECT_EQ(toyBox.getInfluenceReductionRate(), rate) << toyId;
    }
}

// Kite comes first in the dictionary text and Ball has the same level, so the answer Ball shows
// that id order decides, not the order of the entries.
TEST_F(ToyBoxTest, FirstToyInIdOrderIsTheOneWonAtALevel) {
    for (const char* id : {"Kite", "Ball", "Drum"}) storage.registerScore(id, 0, true, 1, 0, false);
    ASSERT_TRUE(toyBox.build(
        CatalogueFixtures::plistDictionary(toyEntry("Kite", 2) + toyEntry("Ball", 2) + toyEntry("Drum", 4)),
        scores));

    EXPECT_EQ(toyBox.getToyIdWonAtThisLevel(2), "Ball");
    EXPECT_EQ(toyBox.getToyIdWonAtThisLevel(4), "Drum");
    EXPECT_EQ(toyBox.getToyIdWonAtThisLevel(3), "");
}

TEST_F(ToyBoxTest, MalformedToysFailTheBox) {
    // The entries fail at different depths: the toy is no dictionary, it lacks required keys, or
    // the required keys are there but an extra one has the wrong type.
    const struct {
        std::string entry;
        const char* alert;
    } cases[] = {
        {"<key>Ball</key><string>ball</string>", "All toy nodes must be dictionaries, but Ball isn't\n"},
        {"<key>Ball</key><dict><key>WonAtLevel</key><integer>1</integer></dict>",
         "Missing attributes for Ball\n"},
        {"<key>Ball</key><dict>" + toyKeys(1, "<key>Sounds</key><string>x</string>") + "</dict>",
         "Sounds key for Ball is not a dictionary\n"},
    };
    storage.registerScore("Ball", 0, true, 1, 0, false);
    for (const auto& test : cases) {
        // Each case starts from a fresh init because the box and the id Ball are reused.
        toyBox.init();
        EXPECT_FALSE(toyBox.build(CatalogueFixtures::plistDictionary(test.entry), scores)) << test.alert;
        EXPECT_TRUE(CatalogueFixtures::alerted("Toys Configuration Error", test.alert)) << test.alert;
    }
}

TEST_F(ToyBoxTest, EmptyBoxAssertsAndAnswersNothing) {
    KZS::testing::ExpectedAssertions expected;
    EXPECT_FALSE(toyBox.isToyWon("Ball"));
    toyBox.winToy("Ball");
    EXPECT_EQ(toyBox.getToyPhysicsFile("Ball"), "");
    EXPECT_EQ(toyBox.getToyInfluenceOnNeed("Ball", "Fun", "Collision", 3), 0);
    EXPECT_TRUE(toyBox.playToy("Ball")) << "playing does not look the toy up";
}

}  // namespace
