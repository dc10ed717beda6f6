#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "code/pebblimoor/spots/GradualSpot.h"
#include "code/pebblimoor/spots/SpotMap.h"
#include "code/pebblimoor/tests/CatalogueFixtures.h"
#include "engine/base/Dictionary.h"
#include "kzs/testing/ExpectedAssertions.h"

using ::testing::_;
using ::testing::Return;

namespace {

std::string spotEntry(const std::string& name, const std::string& keys = "") {
    return "<dict><key>Name</key><string>" + name + "</string>" + keys + "</dict>";
}

std::string group(const std::string& name, const std::string& spots, const std::string& keys = "") {
    return "<key>" + name +
           "</key><dict>"
           "<key>InfluencedByNeed</key><string>Hygiene</string>"
           "<key>ChangeThreshold</key><integer>50</integer>"
           "<key>ChangeInterval</key><integer>10</integer>" +
           keys + "<key>Spots</key><array>" + spots + "</array></dict>";
}

class SpotMapTest : public CatalogueFixtures::ScoredCatalogue {
protected:
    SpotMapTest() {
        ON_CALL(character, postNotification("ActivateSpot", _))
            .WillByDefault([this](const std::string&, engine::Dictionary* payload) {
                posted.emplace_back(payload->valueForKey("spotId"), payload->valueForKey("level"));
            });
    }

    bool build(const std::string& groups) {
        return spots.build(CatalogueFixtures::plistDictionary(groups), scores);
    }
    void registerSpot(const std::string& id) { storage.registerScore(id, 0, true, 10, 0, false); }
    void needAt(int percent) {
        ON_CALL(character, getNeedValueInPercents("Hygiene")).WillByDefault(Return(percent));
    }

    SpotMap spots{character};
    std::vector<std::pair<std::string, std::string>> posted;  // spot id, level
};

TEST_F(SpotMapTest, ActivationsFollowHowFarTheNeedFellBelowTheThreshold) {
    const struct {
        int percent;
        int level;
    } cases[] = {{60, 0}, {59, 0}, {51, 0}, {50, 1}, {41, 1}, {40, 2}, {31, 2}, {0, 6}};
    registerSpot("Mud");
    ASSERT_TRUE(build(group("Dirt", spotEntry("Mud",
                                              "<key>IsGradual</key><true/>"
                                              "<key>NumberOfLevels</key><integer>8</integer>"))));
    for (const auto& test : cases) {
        scores.getScore("Mud")->setValue(0);
        needAt(test.percent);
        spots.activateSpots(1);
        EXPECT_EQ(spots.getSpotLevel("Mud"), test.level) << test.percent << " percent";
    }
}

TEST_F(SpotMapTest, PlainSpotSwitchesFullyOnAndCountsOnce) {
    registerSpot("Crumb");
    registerSpot("Jam");
    ASSERT_TRUE(build(group("Mouth", spotEntry("Crumb", "<key>NumberOfLevels</key><integer>3</integer>") +
                                         spotEntry("Jam", "<key>NumberOfLevels</key><integer>3</integer>"))));
    needAt(45);  // one activation wanted

    spots.activateSpots(1);
    int active = spots.isSpotActive("Crumb") + spots.isSpotActive("Jam");
    EXPECT_EQ(active, 1);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].second, "3");
    EXPECT_EQ(spots.getSpotLevel(posted[0].first), 3);

    spots.activateSpots(1);
    EXPECT_EQ(posted.size(), 1u) << "the wanted activation is there already";
    EXPECT_TRUE(spots.isSpotGroupActive("Mouth"));
}

TEST_F(SpotMapTest, FullyOnGroupStopsActivating) {
    registerSpot("Crumb");
    ASSERT_TRUE(build(group("Mouth", spotEntry("Crumb"))));
    needAt(0);

    spots.activateSpots(1);
    spots.activateSpots(1);
    EXPECT_EQ(posted.size(), 1u);
    EXPECT_FALSE(spots.activateSpot("Crumb"));
}

TEST_F(SpotMapTest, NothingActivatesWithoutANeedOrBelowTheRequiredLevel) {
    registerSpot("Mud");
    registerSpot("Dust");
    ASSERT_TRUE(build(group("Dirt", spotEntry("Mud"), "<key>RequiredLevel</key><integer>3</integer>") +
                      group("Dust", spotEntry("Dust"), "<key>InfluencedByNeed</key><string></string>")));
    needAt(0);

    spots.activateSpots(2);
    EXPECT_TRUE(posted.empty());
    spots.activateSpots(3);
    EXPECT_TRUE(spots.isSpotActive("Mud"));
    EXPECT_FALSE(spots.isSpotActive("Dust"));
    EXPECT_TRUE(spots.activateSpot("Dust")) << "a spot can still be activated by id";
}

TEST_F(SpotMapTest, ReloadAnnouncesEveryActiveSpotAgain) {
    registerSpot("Mud");
    registerSpot("Crumb");
    registerSpot("Jam");
    ASSERT_TRUE(build(group("Dirt", spotEntry("Mud",
                                              "<key>IsGradual</key><true/>"
                                              "<key>NumberOfLevels</key><integer>3</integer>")) +
                      group("Mouth", spotEntry("Crumb") + spotEntry("Jam"))));
    spots.increaseSpotLevel("Mud");
    spots.increaseSpotLevel("Mud");
    spots.increaseSpotLevel("Jam");

    spots.reloadSpots();
    using Posts = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(posted, (Posts{{"Mud", "2"}, {"Jam", "1"}}));
    EXPECT_EQ(spots.getSpotLevel("Mud"), 2);
}

TEST_F(SpotMapTest, GroupsWithoutARangeToDivideFailToBuild) {
    const struct {
        const char* keys;
        const char* spotKeys;
        const char* title;
        const char* alert;
    } cases[] = {
        {"<key>ChangeInterval</key><integer>0</integer>", "", "Spots Configuration Error",
         "ChangeInterval of Dirt must not be 0"},
        {"", "<key>NumberOfLevels</key><integer>0</integer>", "Spot Configuration Error",
         "Error reading or missing keys for Mud"},
    };
    registerSpot("Mud");
    for (const auto& test : cases) {
        spots.init();
        EXPECT_FALSE(build(group("Dirt", spotEntry("Mud", test.spotKeys), test.keys))) << test.alert;
        EXPECT_TRUE(CatalogueFixtures::alerted(test.title, test.alert)) << test.alert;
    }
}

TEST_F(SpotMapTest, UnknownIdsAssertAndAnswerNothing) {
    registerSpot("Mud");
    ASSERT_TRUE(build(group("Dirt", spotEntry("Mud"))));

    EXPECT_FALSE(spots.spotExists("Dirt"));
    EXPECT_FALSE(spots.spotGroupExists("Mud"));
    EXPECT_TRUE(spots.spotGroupExists("Dirt"));
    KZS::testing::ExpectedAssertions expected;
    EXPECT_FALSE(spots.isSpotActive("Soot"));
    EXPECT_FALSE(spots.activateSpot("Soot"));
    EXPECT_EQ(spots.getSpotLevel("Soot"), 0);
    EXPECT_FALSE(spots.isSpotGroupActive("Mud"));
}

TEST_F(SpotMapTest, InitPutsSensitivityAndLevelsBackToOne) {
    registerSpot("Mud");
    KZS::ScoreInterface& level = *scores.getScore("Mud");
    Spot plain("Mud", level, character);
    GradualSpot gradual("Mud", level, character);
    for (Spot* spot : {&plain, static_cast<Spot*>(&gradual)}) {
        ASSERT_TRUE(spot->build(CatalogueFixtures::plistDictionary(
            "<key>NumberOfLevels</key><integer>3</integer><key>Sensitivity</key><integer>4</integer>")));
        spot->init();
        EXPECT_EQ(spot->getSensitivity(), 1);
        EXPECT_EQ(spot->getNumberOfLevels(), 1);
    }
    plain.activate();
    EXPECT_EQ(plain.getLevel(), 1) << "one level to switch on";
}

}  // namespace
