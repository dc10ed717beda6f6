/*
 * Pins down what TutorialGameCharacter answers while a tutorial runs, calling it mostly through
 * GameCharacterInterface. The tests cover a table of tool ids, the fixed answers about the pet and
 * its world, the notice posted on consuming, and the random choice of idle animation. Setters and
 * purchases are expected to leave the answers as they were, while the public level and xp fields
 * feed straight through to the getters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialGameCharacter.h"

namespace {

// Asked through the interface, as the scene's nodes and helpers ask it.
TEST(TutorialGameCharacterTest, ToolAnswersFollowTheScriptedIds) {
    // One row holds a tool id and the answers that depend on it; price and currencies are the same
    // for every id and are checked in the loop instead.
    struct Case {
        const char* id;
        int count;
        const char* reaction;
        bool obtainable;
        const char* category;
        const char* location;
    };
    // The rows sit on the edges of the id matching. Being scripted is a matter of exact ids: veg1
    // and veg3 have 100 pieces, while veg4 has 0 yet still falls in the veg category. The category
    // is looked for inside the id and with regard to case: "sweetveg" counts as veg rather than
    // sweet, and "Sponge" misses "sponge" and lands on the burnt and livingroom fallback, as log1
    // does.
    const Case cases[] = {
        {"outfit1", -1, "Impressed", false, "burnt", "livingroom"},
        {"outfit14", -1, "Impressed", false, "burnt", "livingroom"},
        {"outfit2", 0, "", false, "burnt", "livingroom"},
        {"hatHair1", -1, "", false, "burnt", "livingroom"},
        {"veg1", 100, "giggle1", true, "veg", "kitchen"},
        {"veg3", 100, "giggle1", true, "veg", "kitchen"},
        {"veg4", 0, "", false, "veg", "kitchen"},
        {"vegSoup", 0, "", false, "veg", "kitchen"},
        {"mealPasta", 0, "", false, "meal", "kitchen"},
        {"drinkMilk", 0, "", false, "drink", "kitchen"},
        {"sweetCake", 0, "", false, "sweet", "kitchen"},
        {"sweetveg", 0, "", false, "veg", "kitchen"},
        {"sponge", 0, "", false, "sponge", "bathroom"},
        {"towel", 0, "", false, "towel", "bathroom"},
        {"Sponge", 0, "", false, "burnt", "livingroom"},
        {"log1", 0, "", false, "burnt", "livingroom"},
        {"", 0, "", false, "burnt", "livingroom"},
    };
    TutorialGameCharacter character;
    GameCharacterInterface& model = character;
    for (const Case& c : cases) {
        // EXPECT failures do not stop the loop, so the trace is what tells which id a failure
        // belongs to.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.count, model.getToolCount(c.id));
        EXPECT_EQ(c.reaction, model.getToolReaction(c.id));
        EXPECT_EQ(c.obtainable, model.isToolObtainable(c.id));
        EXPECT_EQ(c.category, model.getToolCategory(c.id));
        EXPECT_EQ(c.location, model.getToolLocation(c.id));
        // Asking for 3 still costs 100: the price does not grow with the quantity.
        EXPECT_EQ(100, model.getToolPrice(c.id, 3));
        EXPECT_EQ("Coins", model.getToolPriceCurrency(c.id));
        EXPECT_EQ("Gems", model.getToolPlotOutComeCurrency(c.id));
    }
}

TEST(TutorialGameCharacterTest, FixedAnswersOfThePetAndItsWorld) {
    TutorialGameCharacter character;
    GameCharacterInterface& model = character;
    EXPECT_EQ(1, model.getCurrentLevel());
    EXPECT_EQ(0, model.getXp());
    EXPECT_EQ(1, model.getVisualState());
    EXPECT_EQ("One month old", model.getAgeString());
    EXPECT_EQ("Frosk", model.getCharacterName());
    EXPECT_EQ("dressup", model.getCategoryLocation("Shirts"));
    // The answers that open everything up rather than close it.
    EXPECT_EQ(1, model.getToolRequiredLevel("veg1"));
    EXPECT_EQ(1, model.getLocationRequiredLevel("bedroom"));
    EXPECT_TRUE(model.refillNeed("Hunger", ConsumeImmediate, false));
    EXPECT_TRUE(model.buyTool("veg1", 1));
    EXPECT_TRUE(model.isInTheMoodToPlay());
    // And the neutral ones, including the operation the scripted lists leave out.
    EXPECT_EQ(0, model.getCurrencyAmount("Coins"));
    EXPECT_EQ(0, model.getUnlockBoostLevel());
    EXPECT_TRUE(model.getToolsForLocation("kitchen").empty());
    EXPECT_EQ(nullptr, model.getPlimboGift("box"));
    EXPECT_FALSE(model.getCurrentOffer());
    // These three calls must change nothing; the name and the coins are read again below to prove
    // it.
    model.setCharacterName("Bob");
    model.increaseCurrency(50, "Coins");
    model.tryToLevelUp();
    EXPECT_EQ("Frosk", model.getCharacterName());
    EXPECT_EQ(0, model.getCurrencyAmount("Coins"));
    // Level and experience move only when the tutorial's actions write them.
    EXPECT_EQ(1, model.getCurrentLevel());
    // Written on the concrete object and read back through the interface, which shows that the
    // getters return the fields rather than constants.
    character.level = 3;
    character.xp = 25;
    EXPECT_EQ(3, model.getCurrentLevel());
    EXPECT_EQ(25, model.getXp());
}

TEST(TutorialGameCharacterTest, ConsumingPostsOneNoticeAndConsumesNothing) {
    // The recorder is set up before the first consumeTool call so that both notices are caught.
    KZS::testing::NotificationRecorder recorder{"ConsumeTool"};
    TutorialGameCharacter character;
    GameCharacterInterface& model = character;
    EXPECT_TRUE(model.consumeTool("veg1", ConsumeImmediate, 1));
    EXPECT_TRUE(model.consumeTool("log1", ConsumeDeferred, 2));
    // A fatal check, because the lines after it index posts 0 and 1.
    ASSERT_EQ(2u, recorder.posts().size());
    EXPECT_EQ("veg1", recorder.posts()[0].value("toolId"));
    EXPECT_EQ("log1", recorder.posts()[1].value("toolId"));
    // The stock is still 100 after one piece was consumed, so a tutorial step can be repeated.
    EXPECT_EQ(100, model.getToolCount("veg1"));
    EXPECT_EQ(0, model.getCurrencyAmount("Coins"));
}

TEST(TutorialGameCharacterTest, IdleAnimationFollowsTheParityOfTheNextRandomValue) {
    // Seeding twice with 7 replays one sequence: the first run works out the expected names, odd
    // giving idleNorm1 and even idleNorm2, and the second feeds the character. The names line up
    // only while each getIdleAnimation call draws exactly one lrand48 value and the constructor
    // draws none.
    srand48(7);
    std::string expected[8];
    for (std::string& name : expected) name = (lrand48() % 2) ? "idleNorm1" : "idleNorm2";
    srand48(7);
    TutorialGameCharacter character;
    for (const std::string& name : expected) EXPECT_EQ(name, character.getIdleAnimation());
    std::string mood = "happy";
    EXPECT_EQ("", static_cast<GameCharacterInterface&>(character).getIdleAnimation(mood));
}

}  // namespace
