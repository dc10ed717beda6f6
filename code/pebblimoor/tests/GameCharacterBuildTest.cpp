/*
 * Drives the build of a character from a configuration dictionary and checks it by the returned
 * flag, the alerts it leaves and the values read back afterwards. The tests start from the sample
 * configuration or game data, cut out or swap an entry, and then build. Changed game data has to
 * be loaded before the build, because the scores are bound during it. Alerts and log lines gather
 * in one shared diagnostics record, so tests that build several characters clear it between them.
 * Together the cases separate a build that stops before anything is made from one that reports a
 * bad section and carries on with the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/tests/ModelTestEnvironment.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "kzs/testing/NotificationRecorder.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace {

class GameCharacterBuild : public ModelTestEnvironment {
protected:
    // The sample configuration with some sections taken out.
    static qxzorb::QXDictionary* configurationWithout(const std::vector<std::string>& keys) {
        // Removal works in place, so the table tests rely on sampleConfiguration() giving a
        // complete dictionary on each call. If a key stayed removed from an earlier case, the next
        // alert would name it too.
        qxzorb::QXDictionary* configuration = sampleConfiguration();
        for (const std::string& key : keys) configuration->removeObjectForKey(key);
        return configuration;
    }

    // An entry that is not a dictionary comes back as null. The nested use below dereferences the
    // result unchecked, so the path it asks for must exist in the sample.
    static qxzorb::QXDictionary* section(qxzorb::QXDictionary* configuration, const std::string& key) {
        return dynamic_cast<qxzorb::QXDictionary*>(configuration->objectForKey(key));
    }

    // Title and text are joined with ": " so that one string identifies an alert, both in failure
    // messages and in the search for expected alerts. The alert texts keep their trailing newline.
    static std::vector<std::string> alertTexts() {
        std::vector<std::string> texts;
        for (const auto& alert : alerts()) texts.push_back(alert.title + ": " + alert.text);
        return texts;
    }
};

TEST_F(GameCharacterBuild, SampleDataBuildsWithoutAlert) {
    GameCharacter character;
    EXPECT_TRUE(character.build(sampleConfiguration()));
    EXPECT_TRUE(character.isBuilt());
    EXPECT_TRUE(alerts().empty()) << ::testing::PrintToString(alertTexts());

    EXPECT_EQ(character.getCurrentLevel(), 1);
    EXPECT_EQ(character.getLevelUpPoints(), 100);
    EXPECT_EQ(character.getNeedValue("Hunger"), 80);
    // Health is the sum of two partial scores, 40 and 40. That is why HealthGeneral has a capacity
    // of 50, and why the needs list below names Health but not its parts.
    EXPECT_EQ(character.getNeedValue("Health"), 80);
    EXPECT_EQ(character.getNeedCapacity("HealthGeneral"), 50);
    EXPECT_EQ(character.getCurrencyAmount("Coins"), 500);
    EXPECT_EQ(character.getCurrencyAmount("Gems"), 10);
    // These are score names, not currency names: the coins are kept in the score "Currency", while
    // the gems use their own name. Lists compare by position, so the order is checked as well.
    EXPECT_EQ(character.getCurrencyScores(), (std::list<std::string>{"Currency", "Gems"}));
    EXPECT_TRUE(character.isInAppCurrencyProductExist("gemspack1"));
    EXPECT_EQ(character.getNeedsList(), (std::list<std::string>{"Dance", "Energy", "Fun", "Health", "Hunger",
                                                                "Hygiene", "Love", "Pet"}));
    EXPECT_TRUE(character.isNeedBoostConfigurable());
    EXPECT_EQ(character.getCharacterName(), "Ondi");
}

TEST_F(GameCharacterBuild, MissingSectionsAreNamedAndNothingIsBuilt) {
    // The names in the text follow a fixed order, not the order of removal: MissionStack is
    // removed first in the third case but named last. Plots, Holiday and MissionStack may be
    // absent on their own, yet they are listed once a required section is missing too.
    const struct {
        std::vector<std::string> removed;
        const char* text;
    } cases[] = {
        {{"Tools", "Plots"}, "Missing attributes for tools plots\n"},
        {{"Levels"}, "Missing attributes for levels\n"},
        {{"MissionStack", "InAppCurrency", "Holiday", "MiniGames"},
         "Missing attributes for holiday inAppCurrency miniGames missionStack\n"},
        {{"Needs", "Notifications", "Spots", "IdleAnimations", "BabyWants", "Influence", "DailyBonus"},
         "Missing attributes for needs notifications spots idleAnimations babyWants influence dailyBonus\n"},
    };
    for (const auto& missing : cases) {
        // One record serves all the cases, so without this the count of one alert would fail from
        // the second case on.
        KZS::DiagnosticsRecord::instance().clear();
        GameCharacter character;
        EXPECT_FALSE(character.build(configurationWithout(missing.removed)));
        // A fatal check, because the next lines index the first alert.
        ASSERT_EQ(alerts().size(), 1u) << missing.text;
        EXPECT_EQ(alerts()[0].title, "Game Model Configuration Error");
        EXPECT_EQ(alerts()[0].text, missing.text);
        EXPECT_TRUE(character.getCurrencyScores().empty()) << "nothing is built: " << missing.text;
    }
}

TEST_F(GameCharacterBuild, OptionalSectionsMayBeAbsent) {
    GameCharacter character;
    // The same three sections show up in the missing list of the test above, but only next to a
    // required one. Without such a gap they cause neither an alert nor a failure.
    EXPECT_TRUE(character.build(configurationWithout({"Plots", "Holiday", "MissionStack"})));
    EXPECT_TRUE(alerts().empty()) << ::testing::PrintToString(alertTexts());
}

TEST_F(GameCharacterBuild, SectionOfTheWrongKindCountsAsAbsent) {
    qxzorb::QXDictionary* configuration = sampleConfiguration();
    // A key that is present does not suffice: needs must be a dictionary and levels an array. Both
    // are swapped for another kind here, and the alert reads as if they had been removed.
    configuration->setObject(qxzorb::QXString::create("not a section"), "Needs");
    qxzorb::QXArray* levels = dynamic_cast<qxzorb::QXArray*>(configuration->objectForKey("Levels"));
    // Replacing the entry gives up the dictionary's hold on the array. This reference keeps the
    // array alive until the matching release at the end.
    levels->retain();
    configuration->setObject(qxzorb::QXDictionary::create(), "Levels");
    GameCharacter character;
    EXPECT_FALSE(character.build(configuration));
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].text, "Missing attributes for levels needs\n");
    levels->release();
}

TEST_F(GameCharacterBuild, TheManagersStartAfreshBeforeTheConfigurationIsFetched) {
    // Cleared after the fixture's own set-up, so that the log holds only the lines of this
    // character.
    KZS::DiagnosticsRecord::instance().clear();
    GameCharacter character;
    EXPECT_FALSE(character.build()) << "no game-level-data service in the tests";
    const char* const order[] = {"GameCharacter::build() -->", "GameCharacter::init -->",
                                 "GameCharacter::init <--",    "getData: GameModelConfiguration",
                                 "GameCharacter::build -->",   "GameCharacter::build() <--"};
    // Collects the known steps in the order they were logged. A line counts only when it begins
    // with a step, other lines are passed over, and a step logged twice would appear twice and
    // fail the comparison. The "()" keeps the outer build() apart from the inner build that takes
    // a dictionary.
    std::vector<std::string> seen;
    for (const auto& line : KZS::DiagnosticsRecord::instance().logs())
        for (const char* step : order)
            if (line.text.find(step) == 0) seen.push_back(step);
    EXPECT_EQ(seen, std::vector<std::string>(std::begin(order), std::end(order)));
}

TEST_F(GameCharacterBuild, MissingOrEmptyConfiguration) {
    // The cast gives both list elements the same type, which the braced list needs for its
    // deduction. Null and empty lead to the same single alert.
    for (qxzorb::QXDictionary* configuration :
         {static_cast<qxzorb::QXDictionary*>(nullptr), qxzorb::QXDictionary::create()}) {
        KZS::DiagnosticsRecord::instance().clear();
        GameCharacter character;
        EXPECT_FALSE(character.build(configuration));
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0].text,
                  "GameCharacter::build(): can't find configuration file GameModelConfiguration\n");
    }
}

TEST_F(GameCharacterBuild, FailingSectionStillBuildsTheLaterOnes) {
    qxzorb::QXDictionary* configuration = sampleConfiguration();
    // Only one rate of one need is taken out, so the section itself is present and passes the
    // check for missing sections. The fault surfaces while the needs are being built.
    section(section(configuration, "Needs"), "Hunger")->removeObjectForKey("OnGameChangeRate");
    GameCharacter character;
    EXPECT_FALSE(character.build(configuration));
    EXPECT_FALSE(character.isBuilt());
    // Sections after the needs were built, and so were the currencies.
    EXPECT_TRUE(character.isInAppCurrencyProductExist("coinspack1"));
    EXPECT_EQ(character.getCurrencyAmount("Coins"), 500);
    EXPECT_EQ(character.getCurrencyScores(), (std::list<std::string>{"Currency", "Gems"}));
    // Searches instead of indexing, since the number and order of the alerts are not part of what
    // is checked.
    bool needsAlert = false;
    for (const auto& alert : alerts())
        needsAlert = needsAlert || (alert.title == "Needs Configuration Error" &&
                                    alert.text == "Missing attributes for Hunger\n");
    EXPECT_TRUE(needsAlert) << ::testing::PrintToString(alertTexts());
}

TEST_F(GameCharacterBuild, WithoutGemsScoreTheGemsAreAbsent) {
    qxzorb::QXDictionary* gameData = sampleGameData();
    // Gems are the optional currency: without their score the build still succeeds. The next test
    // shows that a missing "Currency" score makes it fail.
    dynamic_cast<qxzorb::QXDictionary*>(gameData->objectForKey("Scores"))->removeObjectForKey("Gems");
    loadGameData(gameData);
    GameCharacter character;
    EXPECT_TRUE(character.build(sampleConfiguration()));
    EXPECT_EQ(character.getCurrencyAmount("Gems"), 0);
    EXPECT_EQ(character.getCurrencyScores(), (std::list<std::string>{"Currency"}));

    // Created after the build, so it counts just the two increases that follow.
    KZS::testing::NotificationRecorder recorder{"CurrencyChanged"};
    character.increaseCurrency(5, "Gems");
    character.increaseCurrency(5, "Coins");
    ASSERT_EQ(recorder.count("CurrencyChanged"), 2u) << "absent gems are announced too";
    EXPECT_EQ(recorder.posts()[0].value("amount"), "5");
    EXPECT_EQ(recorder.posts()[0].value("currency"), "Gems");
    EXPECT_EQ(recorder.posts()[1].value("currency"), "Coins");
    // The announcement carries the amount asked for, not the amount added: gems stay at 0 although
    // 5 were announced, while coins go from 500 to 505.
    EXPECT_EQ(character.getCurrencyAmount("Gems"), 0);
    EXPECT_EQ(character.getCurrencyAmount("Coins"), 505);

    // Unlike increaseCurrency(), an influence on the absent gems reports failure and announces
    // nothing.
    KZS::testing::NotificationRecorder applied{"ApplyInfluence"};
    EXPECT_FALSE(character.applyInfluence("Gems", 5)) << "an influence on absent gems applies nothing";
    EXPECT_EQ(applied.count("ApplyInfluence"), 0u);
}

TEST_F(GameCharacterBuild, ScoresTheRootBindsMustBeDefined) {
    qxzorb::QXDictionary* gameData = sampleGameData();
    auto* scores = dynamic_cast<qxzorb::QXDictionary*>(gameData->objectForKey("Scores"));
    scores->removeObjectForKey("Currency");
    scores->removeObjectForKey("TotalPlayTime");
    scores->removeObjectForKey("Hunger");
    loadGameData(gameData);
    GameCharacter character;
    EXPECT_FALSE(character.build(sampleConfiguration()));
    const std::vector<std::string> texts = alertTexts();
    // All three faults must be reported by one build, so it cannot stop at the first. They come
    // under two titles, and the search leaves their order open.
    for (const char* expected :
         {"Needs Configuration Error: No score for need Hunger\n",
          "Game Model Configuration Error: The game data has no score Currency\n",
          "Game Model Configuration Error: The game data has no score TotalPlayTime\n"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    // The coins live in the removed "Currency" score, so they read as 0 instead of the 500 of the
    // sample.
    EXPECT_EQ(character.getCurrencyAmount("Coins"), 0);
}

TEST_F(GameCharacterBuild, CharacterNameAndDressUpTables) {
    qxzorb::QXDictionary* configuration = sampleConfiguration();
    configuration->setObject(qxzorb::QXString::create("Pip"), "CharacterName");
    qxzorb::QXDictionary* rooms = qxzorb::QXDictionary::create();
    rooms->setObject(qxzorb::QXString::create("true"), "bedroom");
    rooms->setObject(qxzorb::QXString::create("false"), "kitchen");
    configuration->setObject(rooms, "DressupPreviewRooms");
    qxzorb::QXDictionary* categories = qxzorb::QXDictionary::create();
    // The value comes first and the key second: Socks points to Shoes, and Shoes points to Hats.
    // The lookup works both ways, so asking for Shoes gives Socks, which points to it, and Hats,
    // which it points to.
    categories->setObject(qxzorb::QXString::create("Shoes"), "Socks");
    categories->setObject(qxzorb::QXString::create("Hats"), "Shoes");
    configuration->setObject(categories, "DressupSwitchCategories");

    GameCharacter character;
    EXPECT_TRUE(character.build(configuration));
    EXPECT_EQ(character.getCharacterName(), "Pip");
    // An empty name is ignored and the configured one stays.
    character.setCharacterName("");
    EXPECT_EQ(character.getCharacterName(), "Pip");
    character.setCharacterName("Bo");
    EXPECT_EQ(character.getCharacterName(), "Bo");
    // The new name is also written to the stored data under this key.
    EXPECT_EQ(character.getData("characterName"), "Bo");

    EXPECT_TRUE(character.getDressupPreviewRoom("bedroom"));
    EXPECT_FALSE(character.getDressupPreviewRoom("kitchen"));
    EXPECT_FALSE(character.getDressupPreviewRoom("garden"));
    // Null leaves the table of the earlier build as it was, which the next line confirms.
    EXPECT_TRUE(character.buildDressUpRooms(nullptr)) << "no section is no failure";
    EXPECT_TRUE(character.getDressupPreviewRoom("bedroom"));
    EXPECT_TRUE(character.hasDressupSwitchCategory("Hats"));
    EXPECT_FALSE(character.hasDressupSwitchCategory("Gloves"));
    engine::Array* switched = character.getDressupSwitchCategories("Shoes");
    // The casts below are unchecked and index two entries, so the count has to hold before they
    // run.
    ASSERT_EQ(switched->count(), 2u);
    EXPECT_EQ(static_cast<engine::String*>(switched->objectAtIndex(0))->getString(), "Socks");
    EXPECT_EQ(static_cast<engine::String*>(switched->objectAtIndex(1))->getString(), "Hats");
}

}  // namespace
