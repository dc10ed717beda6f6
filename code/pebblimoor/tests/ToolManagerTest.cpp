/*
 * Builds small tool catalogues from plist text and checks what the tool manager answers about
 * counts, prices, influences, reactions and lists. The fixture base supplies the score storage and
 * the character mock. A test registers a count for each tool id before building, then calls the
 * manager and checks its answers or reads the counts back. Several cases use -1 as a count, which
 * here marks a tool held without limit.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "code/pebblimoor/tests/CatalogueFixtures.h"
#include "code/pebblimoor/tools/ToolManager.h"

using ::testing::Return;

namespace {

// A tool entry with every key the catalogue requires; `keys` come last and override them.
std::string toolEntry(const std::string& id, const std::string& keys = "") {
    return "<key>" + id +
           "</key><dict>"
           "<key>Price</key><integer>10</integer>"
           "<key>Location</key><string>kitchen</string>"
           "<key>Group</key><string></string>"
           "<key>RvObtainable</key><false/>"
           "<key>AlwaysConsumed</key><false/>"
           "<key>NeedInfluences</key><dict><key>Hunger</key><integer>60</integer></dict>" +
           keys + "</dict>";
}

class ToolManagerTest : public CatalogueFixtures::ScoredCatalogue {
protected:
    bool build(const std::string& entries) {
        return manager.build(CatalogueFixtures::plistDictionary(entries));
    }
    void registerCount(const std::string& id, int initial) {
        storage.registerScore(id, initial, true, 100, -1, false);
    }

    ToolManager manager{character, scores};
};

// Both tools share the group Soaps. A plain tool reports -1 increase units, and adding that to the
// group would turn 3 into 2, so the purchase must leave the group alone.
TEST_F(ToolManagerTest, BuyingAGroupedToolNeverLowersTheGroupCount) {
    registerCount("Sponge", 0);
    registerCount("Soap", 0);
    registerCount("Soaps", 3);
    ASSERT_TRUE(build(toolEntry("Sponge", "<key>Group</key><string>Soaps</string>") +
                      toolEntry("Soap",
                                "<key>Group</key><string>Soaps</string>"
                                "<key>IncreaseUnits</key><integer>2</integer>")));

    manager.increaseToolCount("Sponge");
    EXPECT_EQ(scoreValue("Soaps"), 3) << "a plain tool adds no units to its group";
    EXPECT_EQ(scoreValue("Sponge"), -1) << "a bought plain tool is held without limit";

    // Soap has 2 increase units, so the group grows from 3 to 5 and its own count from 0 to 2.
    manager.increaseToolCount("Soap");
    EXPECT_EQ(scoreValue("Soaps"), 5);
    EXPECT_EQ(scoreValue("Soap"), 2);
    // Sponge's own count is -1 at this point, so the 5 comes from the group.
    EXPECT_EQ(manager.getToolCount("Sponge"), 5) << "a grouped tool counts its group";

    EXPECT_TRUE(manager.consumeTool("Soap"));
    EXPECT_EQ(scoreValue("Soaps"), 4);
    EXPECT_EQ(scoreValue("Soap"), 1);
}

// Asking about an id that was not built must give a neutral answer, and the changing calls must
// leave the one known tool at 5.
TEST_F(ToolManagerTest, UnknownToolIdsAnswerLikeAToolNobodyHolds) {
    registerCount("Apple", 5);
    ASSERT_TRUE(build(toolEntry("Apple")));

    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(manager.doesToolExists("Pear"));
    EXPECT_EQ(manager.getToolCount("Pear"), 0);
    EXPECT_FALSE(manager.consumeTool("Pear"));
    EXPECT_FALSE(manager.isToolObtainable("Pear", 99));
    EXPECT_EQ(manager.getToolPrice("Pear", 1, 60), 0);
    EXPECT_EQ(manager.getToolInfluenceOnNeed("Pear", "Hunger"), 0);
    EXPECT_EQ(manager.getToolIncreaseUnits("Pear"), -1);
    EXPECT_EQ(manager.getToolLocation("Pear"), "");
    EXPECT_FALSE(manager.setToolInfluenceOnNeed("Pear", "Hunger", 5));
    manager.increaseToolCount("Pear");
    manager.increaseToolCount("Pear", 3);
    // One occurrence of the message is enough here, so this does not prove that each call above
    // logs it.
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("can't find tool with toolId = Pear\n"),
              std::string::npos);
    EXPECT_EQ(scoreValue("Apple"), 5);
}

// The keys compete: Both has refill keys and IncreaseUnits, and the refill keys win, so its units
// read -1 and it is not consumable. In NoRefill a RefillTime of -1 does not count as a refill
// time, so IncreaseUnits makes it consumable.
TEST_F(ToolManagerTest, ProbedKeysChooseTheKindOfTool) {
    registerCount("Both", 1);
    registerCount("NoRefill", 1);
    registerCount("Plain", 1);
    ASSERT_TRUE(build(toolEntry("Both",
                                "<key>RefillTime</key><integer>30</integer><key>Stock</key><string>s</string>"
                                "<key>IncreaseUnits</key><integer>2</integer>") +
                      toolEntry("NoRefill",
                                "<key>RefillTime</key><integer>-1</integer>"
                                "<key>IncreaseUnits</key><integer>2</integer>") +
                      toolEntry("Plain")));

    const struct {
        const char* id;
        int refillTime;
        int increaseUnits;
        bool consumable;
    } kinds[] = {{"Both", 30, -1, false}, {"NoRefill", -1, 2, true}, {"Plain", -1, -1, false}};
    for (const auto& kind : kinds) {
        EXPECT_EQ(manager.getToolRefillTime(kind.id), kind.refillTime) << kind.id;
        EXPECT_EQ(manager.getToolIncreaseUnits(kind.id), kind.increaseUnits) << kind.id;
        EXPECT_EQ(manager.isToolConsumable(kind.id), kind.consumable) << kind.id;
    }
}

// Without reactions a tool builds; with them the chances must total exactly 100. The cases try 60
// + 40, then totals of 99 and 101 to catch an error of one either way.
TEST_F(ToolManagerTest, ReactionsMustAddUpToAHundred) {
    const struct {
        const char* reactions;
        bool builds;
    } cases[] = {
        {"", true},
        {"<key>Reactions</key><dict><key>eat</key><integer>60</integer><key>burp</key><integer>40</integer></"
         "dict>",
         true},
        {"<key>Reactions</key><dict><key>eat</key><integer>60</integer><key>burp</key><integer>39</integer></"
         "dict>",
         false},
        {"<key>Reactions</key><dict><key>eat</key><integer>60</integer><key>burp</key><integer>41</integer></"
         "dict>",
         false},
    };
    registerCount("Apple", 1);
    for (const auto& test : cases) {
        manager.init();
        EXPECT_EQ(build(toolEntry("Apple", test.reactions)), test.builds) << test.reactions;
    }
}

TEST_F(ToolManagerTest, ReactionIsDrawnFromTheConfiguredOnes) {
    registerCount("Apple", 1);
    registerCount("Water", 1);
    ASSERT_TRUE(build(toolEntry("Apple",
                                "<key>Reactions</key><dict><key>eat</key><integer>50</integer>"
                                "<key>burp</key><integer>50</integer></dict>") +
                      toolEntry("Water")));

    std::set<std::string> drawn;
    // With two reactions at 50 each, 200 fair draws miss one of them with a chance of about 2 to
    // the power -199, so a missing reaction points to the drawing and not to bad luck.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(manager.getToolReaction("Apple"));
    EXPECT_EQ(drawn, (std::set<std::string>{"burp", "eat"}));
    EXPECT_EQ(manager.getToolReaction("Water"), "");
}

TEST_F(ToolManagerTest, RepeatedConsumptionWearsTheInfluenceDown) {
    ON_CALL(character, getInfluenceReductionRate(1)).WillByDefault(Return(1.0f));
    ON_CALL(character, getInfluenceReductionRate(2)).WillByDefault(Return(0.5f));
    ON_CALL(character, getInfluenceReductionRate(3)).WillByDefault(Return(0.25f));
    // Counts of -1 let Apple and Water be consumed again and again without running out, while
    // consuming Empty at 0 must fail.
    registerCount("Apple", -1);
    registerCount("Water", -1);
    registerCount("Empty", 0);
    const std::string reduced = "<key>InfluenceReduction</key><true/>";
    ASSERT_TRUE(build(toolEntry("Apple", reduced) + toolEntry("Water") +
                      toolEntry("Empty", reduced + "<key>IncreaseUnits</key><integer>1</integer>")));

    // Apple's influence is 60 times the rate for the current streak: 60, 30 and 15 after one, two
    // and three Apples. Water ends that streak and starts its own at 1, so Apple reads 60 again
    // although it was not the tool consumed.
    const struct {
        const char* consumed;
        bool succeeds;
        int appleInfluence;
    } steps[] = {
        {"Apple", true, 60}, {"Apple", true, 30}, {"Apple", true, 15},  {"Water", true, 60},
        {"Apple", true, 60}, {"Apple", true, 30}, {"Empty", false, 30},  // a failed consumption leaves the
                                                                         // streak alone
    };
    for (const auto& step : steps) {
        EXPECT_EQ(manager.consumeTool(step.consumed), step.succeeds) << step.consumed;
        EXPECT_EQ(manager.getToolInfluenceOnNeed("Apple", "Hunger"), step.appleInfluence)
            << "after " << step.consumed;
    }
    // The streak stands at two Apples with rate 0.5, so a reducing tool would read 30; Water has
    // no InfluenceReduction and keeps 60.
    EXPECT_EQ(manager.getToolInfluenceOnNeed("Water", "Hunger"), 60)
        << "without reduction the streak does not count";
}

TEST_F(ToolManagerTest, PricePerLevelTakesTheHighestStepReached) {
    registerCount("Skip", -1);
    ASSERT_TRUE(build(toolEntry(
        "Skip",
        "<key>Price</key><integer>-2</integer><key>PricePerLevel</key><array>"
        "<dict><key>MinLevel</key><integer>0</integer><key>TimeMultiplier</key><integer>60</integer></dict>"
        "<dict><key>MinLevel</key><integer>5</integer><key>TimeMultiplier</key><integer>10</integer></dict>"
        "</array>")));

    // The price is the seconds divided by the multiplier, rounded down, plus one. Level 4 uses the
    // step from level 0: 120 / 60 + 1 = 3 and 59 / 60 + 1 = 1. Levels 5 and 7 use the step from
    // level 5: 120 / 10 + 1 = 13.
    const struct {
        int level;
        int seconds;
        int price;
    } prices[] = {{4, 120, 3}, {4, 59, 1}, {5, 120, 13}, {7, 120, 13}};
    for (const auto& row : prices)
        EXPECT_EQ(manager.getToolPrice("Skip", row.level, row.seconds), row.price)
            << row.level << "/" << row.seconds;
}

// A multiplier of 0 still builds, and the price must avoid dividing by it: level 4 pays 1, while
// level 5 pays 120 / 10 + 1 = 13.
TEST_F(ToolManagerTest, ZeroTimeMultiplierChargesOnlyTheBaseUnit) {
    registerCount("Skip", -1);
    ASSERT_TRUE(build(toolEntry(
        "Skip",
        "<key>Price</key><integer>-2</integer><key>PricePerLevel</key><array>"
        "<dict><key>MinLevel</key><integer>0</integer><key>TimeMultiplier</key><integer>0</integer></dict>"
        "<dict><key>MinLevel</key><integer>5</integer><key>TimeMultiplier</key><integer>10</integer></dict>"
        "</array>")));
    EXPECT_EQ(manager.getToolPrice("Skip", 4, 120), 1);
    EXPECT_EQ(manager.getToolPrice("Skip", 5, 120), 13) << "the other step keeps its price";
}

TEST_F(ToolManagerTest, BoostTopsConsumablesUpToTheirBoostUnits) {
    registerCount("Full", 12);
    registerCount("Low", 3);
    registerCount("Bath", 0);
    const std::string units =
        "<key>IncreaseUnits</key><integer>1</integer><key>BoostUnits</key><integer>10</integer>";
    ASSERT_TRUE(build(toolEntry("Full", units) + toolEntry("Low", units) +
                      toolEntry("Bath", "<key>Location</key><string>bathroom</string>")));

    EXPECT_FALSE(manager.boostToolCount("bedroom"));
    EXPECT_TRUE(manager.boostToolCount("kitchen"));
    // Full is already above its 10 boost units and is not cut down to them; Low gets the missing
    // 7.
    EXPECT_EQ(scoreValue("Full"), 12);
    EXPECT_EQ(scoreValue("Low"), 10);
    EXPECT_EQ(scoreValue("Bath"), 0);
    // Both consumables now hold at least 10, so the true result comes from Bath, a plain tool that
    // goes from 0 to -1.
    EXPECT_TRUE(manager.boostToolCount("all"));
    EXPECT_EQ(scoreValue("Bath"), -1);
}

TEST_F(ToolManagerTest, ToolListsFollowLevelsLocationsAndCounts) {
    registerCount("Carrot", 2);
    registerCount("Cake", 0);
    registerCount("Bubbles", 1);
    registerCount("Crown", -1);
    const std::string consumable = "<key>IncreaseUnits</key><integer>1</integer>";
    ASSERT_TRUE(
        build(toolEntry("Carrot", consumable + "<key>RequiredLevel</key><integer>2</integer>") +
              toolEntry("Cake", consumable + "<key>RequiredLevel</key><integer>2</integer>"
                                             "<key>Category</key><string>Sweets</string>") +
              toolEntry("Bubbles", consumable + "<key>Location</key><string>bathroom</string>"
                                                "<key>PriceCurrency</key><string>Gems</string>") +
              toolEntry("Crown", "<key>IsPro</key><true/><key>RequiredLevel</key><integer>2</integer>")));

    using Ids = std::list<std::string>;
    EXPECT_EQ(manager.getToolsForLocation("kitchen"), (Ids{"Carrot", "Cake", "Crown"})) << "build order";
    EXPECT_EQ(manager.getToolsForLocation("garden"), Ids{});
    // The level is matched exactly here: Bubbles has no RequiredLevel and is absent, although the
    // next check finds it below level 1.
    EXPECT_EQ(manager.getUnlockedTools(2), (Ids{"Cake", "Carrot", "Crown"})) << "id order";
    EXPECT_EQ(manager.getUnlockedToolsBelowLevel(1), Ids{"Bubbles"});
    EXPECT_EQ(manager.getAvailableUnlockedTools(2, "kitchen"), Ids{"Carrot"});
    // This list reaches up to the given level, so tools of level 2 appear for 5; Bubbles is priced
    // in Gems and Crown is pro.
    EXPECT_EQ(manager.getAllUnlockedTools(5), (std::vector<std::string>{"Cake", "Carrot"}))
        << "consumables for coins that are not pro";
    EXPECT_EQ(manager.getUnlockedNonConsumables(2), std::vector<std::string>{});
    // Crown's -1 is added as a plain number and does not make the total unlimited.
    EXPECT_EQ(manager.getTotalTools(0, "", "kitchen"), 1) << "2 + 0 - 1";
    EXPECT_EQ(manager.getTotalTools(0, "Sweets", ""), 0);
    EXPECT_EQ(manager.getCategoryLocation("Sweets"), "kitchen");
}

// Zucchini is built first but sorts after Apple, so the answer kitchen shows that build order
// decides, not id order.
TEST_F(ToolManagerTest, CategoryReportsTheLocationOfItsFirstBuiltTool) {
    registerCount("Zucchini", 1);
    registerCount("Apple", 1);
    const std::string veg = "<key>Category</key><string>Veg</string>";
    ASSERT_TRUE(build(toolEntry("Zucchini", veg) +
                      toolEntry("Apple", veg + "<key>Location</key><string>garden</string>"
                                               "<key>RequiredLevel</key><integer>4</integer>")));

    EXPECT_EQ(manager.getCategoryLocation("Veg"), "kitchen");
    // The lowest level counts: Zucchini has none set, which reads as 0, against Apple's 4.
    EXPECT_EQ(manager.getCategoryRequiredLevel("Veg"), 0);
    EXPECT_TRUE(manager.isCategory("Veg"));
    EXPECT_FALSE(manager.isCategory("Fruit"));
}

// Both tools list only Hunger, so setting Fun is refused. Game's experience influence starts at 0
// and follows to 35; Ball has no XPInfluence, which reads as -1 and stays so.
TEST_F(ToolManagerTest, SettingAnInfluenceChangesOnlyListedNeeds) {
    registerCount("Game", -1);
    registerCount("Ball", -1);
    ASSERT_TRUE(build(toolEntry("Game", "<key>XPInfluence</key><integer>0</integer>") + toolEntry("Ball")));

    EXPECT_TRUE(manager.setToolInfluenceOnNeed("Game", "Hunger", 35));
    EXPECT_EQ(manager.getToolInfluenceOnNeed("Game", "Hunger"), 35);
    EXPECT_EQ(manager.getToolInfluenceOnXp("Game"), 35) << "a non-negative experience influence follows";
    EXPECT_FALSE(manager.setToolInfluenceOnNeed("Game", "Fun", 35));
    EXPECT_TRUE(manager.setToolInfluenceOnNeed("Ball", "Hunger", 35));
    EXPECT_EQ(manager.getToolInfluenceOnXp("Ball"), -1);
}

}  // namespace
