/*
 * Follows tools, refills, currency and purchases through a built character, checking the scores
 * they change and the notifications they post. An effect either reaches a score at once or is
 * announced as a pending influence, which changes the score only when it is applied; the consume
 * mode decides which. Scores belong to a shared data manager and outlive a character, so a fresh
 * start needs both a score reset and a new build. The later tests cover the questions that the
 * character passes on to its joined managers, and what remains after a rebuild.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "code/pebblimoor/GameCharacter.h"
#include "code/pebblimoor/tests/ManagerTestSupport.h"
#include "code/pebblimoor/tests/ModelTestEnvironment.h"
#include "kzs/ScoresInterface.h"
#include "kzs/testing/NotificationRecorder.h"

namespace {

using KZS::testing::NotificationRecorder;

// The largest signed 32-bit integer. The character returns it where no limit applies, so callers
// can compare counts without a special case.
const int kUnlimited = 2147483647;

// The sample pet at its first start: needs at 80 of 100 (the health parts at 40 of 50),
// 500 coins and 10 gems, level 1.
class CareActions : public ModelTestEnvironment {
protected:
    // The base set-up comes first because the build reads the game data and scores that it
    // prepares.
    void SetUp() override {
        ModelTestEnvironment::SetUp();
        build(sampleConfiguration());
    }

    // Returns void because a fatal assertion can only leave a void function. The replaced
    // character is destroyed after the new one has been constructed, and references taken from
    // character() before the call are no longer valid.
    void build(qxzorb::QXDictionary* configuration) {
        m_character = std::make_unique<GameCharacter>();
        ASSERT_TRUE(m_character->build(configuration));
    }

    // Back to the first start's scores, for the next case of a table.
    void startAfresh() {
        // A new character alone would pick up the scores of the previous case, so they are reset
        // before the build reads them.
        KZS::GameDataManager::sharedGameDataManager()->scores().resetAllScores();
        build(sampleConfiguration());
    }

    GameCharacter& character() { return *m_character; }

    // The values of the pending influences announced for one influencee.
    static std::vector<std::string> created(const NotificationRecorder& recorder,
                                            const std::string& influencee) {
        // Keeps the order of the announcements and compares the values as text, the form in which
        // the notifications carry them.
        std::vector<std::string> values;
        for (const auto& post : recorder.posts())
            if (post.name == "CreateInfluence" && post.value("influenceeId") == influencee)
                values.push_back(post.value("influenceValue"));
        return values;
    }

private:
    std::unique_ptr<GameCharacter> m_character;
};

// Milk feeds 20 hunger and 2 love and has no experience of its own, so the 22 points of
// need it fills become the experience, pending until the scene applies it.
TEST_F(CareActions, ACareActionTravelsFromTheToolToTheAppliedExperience) {
    NotificationRecorder recorder{"CreateInfluence", "ConsumeTool", "Milk.consume", "ApplyInfluence"};

    ASSERT_TRUE(character().consumeTool("Milk", ConsumeNeedImmediateXpDeferred, 1));

    // 80 plus 20 lands exactly on the capacity of 100, so the full 20 points count towards the
    // experience, with 2 more from love.
    EXPECT_EQ(character().getNeedValue("Hunger"), 100);
    EXPECT_EQ(character().getNeedValue("Love"), 82);
    EXPECT_EQ(character().getToolCount("Milk"), 2);
    EXPECT_EQ(character().getScoreValue("MilkDrunk"), 1) << "the tool's award score counts the use";
    EXPECT_EQ(character().getXp(), 0) << "the experience is still pending";
    // ApplyInfluence is recorded as well but absent here: needs that are filled at once do not
    // announce an applied influence. The general ConsumeTool comes before the one named after the
    // tool.
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"CreateInfluence", "ConsumeTool", "Milk.consume"}));
    const auto& pending = recorder.posts()[0];
    EXPECT_EQ(pending.value("influenceeId"), "xp");
    EXPECT_EQ(pending.value("influenceValue"), "22");
    EXPECT_EQ(recorder.posts()[1].value("toolId"), "Milk");
    EXPECT_EQ(recorder.posts()[2].value("toolId"), "Milk");

    recorder.clear();
    EXPECT_TRUE(character().applyInfluence(std::stoi(pending.value("influenceId"))));
    EXPECT_EQ(character().getXp(), 22);
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"ApplyInfluence"}));
    EXPECT_EQ(recorder.posts()[0].value("influenceeId"), "xp");
    EXPECT_EQ(recorder.posts()[0].value("influenceValue"), "22");
}

// The spoon brings 5 love and 2 experience a use, here twice over.
TEST_F(CareActions, TheModeDecidesWhatTakesEffectAtOnce) {
    // Two uses give 2 x 5 = 10 love, from 80 to 90, and 2 x 2 = 4 experience. The tool's own
    // experience takes the place of the need points, which would have given 10.
    const struct {
        ConsumeMode mode;
        int loveAtOnce;
        int xpAtOnce;
        std::vector<std::string> pendingXp;
    } cases[] = {
        {ConsumeImmediate, 90, 4, {}},
        {ConsumeNeedImmediateXpDeferred, 90, 0, {"4"}},
        {ConsumeDeferred, 80, 0, {"4"}},
    };
    for (const auto& use : cases) {
        startAfresh();
        // A new recorder for each case starts its counts at zero, and it is created after the
        // reset so that only the tool's posts are seen.
        NotificationRecorder recorder{"CreateInfluence", "ConsumeTool"};
        ASSERT_TRUE(character().consumeTool("Spoon", use.mode, 2)) << use.mode;
        EXPECT_EQ(character().getNeedValue("Love"), use.loveAtOnce) << use.mode;
        EXPECT_EQ(character().getXp(), use.xpAtOnce) << use.mode;
        // Both uses are joined in one influence of "4", not two of "2", and ConsumeTool is
        // likewise posted once for the whole call.
        EXPECT_EQ(created(recorder, "xp"), use.pendingXp) << use.mode;
        EXPECT_EQ(recorder.count("ConsumeTool"), 1u) << use.mode;

        // Once the pending influences are applied, the three modes end at the same totals. For the
        // immediate mode nothing is left to apply.
        character().applyAllInfluences();
        EXPECT_EQ(character().getNeedValue("Love"), 90) << use.mode;
        EXPECT_EQ(character().getXp(), 4) << use.mode;
        // A count of -1 marks a tool that is kept, so two uses do not lower it.
        EXPECT_EQ(character().getToolCount("Spoon"), -1) << "held for good";
    }
}

TEST_F(CareActions, APlotToolCreatesNoExperience) {
    EXPECT_TRUE(character().isToolForPlot("TomatoSeed"));
    EXPECT_FALSE(character().isToolForPlot("Spoon"));
    NotificationRecorder recorder{"CreateInfluence"};
    // The seed fills 10 hunger, which in this mode would leave pending experience if it were an
    // ordinary tool such as milk. It is still used up, leaving 1 of 2.
    ASSERT_TRUE(character().consumeTool("TomatoSeed", ConsumeNeedImmediateXpDeferred, 1));
    EXPECT_EQ(character().getNeedValue("Hunger"), 90);
    EXPECT_TRUE(recorder.posts().empty());
    EXPECT_EQ(character().getToolCount("TomatoSeed"), 1);
}

TEST_F(CareActions, AToolThatCannotBeUsedChangesNothing) {
    // Holds the tool's own notification too, to show that a refusal comes before anything is
    // announced or any need is touched.
    NotificationRecorder recorder{"CreateInfluence", "ConsumeTool", "Carrot.consume"};
    for (const char* toolId : {"Carrot", "Broom"}) {  // none held; not in the catalogue
        EXPECT_FALSE(character().consumeTool(toolId, ConsumeImmediate, 1)) << toolId;
        EXPECT_EQ(character().getNeedValue("Hunger"), 80) << toolId;
    }
    EXPECT_EQ(character().getXp(), 0);
    EXPECT_TRUE(recorder.posts().empty());
}

TEST_F(CareActions, RepeatingAToolWearsItsInfluenceDown) {
    // The index is the number of repeats so far. The first two entries keep full strength, the
    // next ones drop by a quarter each, and 0.05 is the floor, so a tool does not become
    // worthless.
    const float rates[] = {1.0f, 1.0f, 0.75f, 0.5f, 0.25f, 0.05f, 0.05f};
    for (int repeats = 0; repeats < 7; ++repeats)
        EXPECT_FLOAT_EQ(character().getInfluenceReductionRate(repeats), rates[repeats]) << repeats;

    // Each value is what the next use would bring. After one use the rate is 1.0 and gives 20,
    // after two it is 0.75 and gives 15, after three it is 0.5 and gives 10. The three uses also
    // empty the stock of milk, which does not affect the question.
    const int hungerPerUse[] = {20, 15, 10};
    for (int hunger : hungerPerUse) {
        character().consumeTool("Milk", ConsumeImmediate, 1);
        EXPECT_EQ(character().getToolInfluenceOnNeed("Milk", "Hunger", 1), hunger);
    }
    character().consumeTool("Spoon", ConsumeImmediate, 1);
    // The last argument is the number of uses: 2 x 20 = 40 at the full rate.
    EXPECT_EQ(character().getToolInfluenceOnNeed("Milk", "Hunger", 2), 40) << "another tool ends the streak";
}

// Hunger stands at 80 of 100, so 20 points are missing.
TEST_F(CareActions, RefillingANeedFillsTheMissingPointsWithTheirExperience) {
    // Each missing point is worth one point of experience. The flag drops the experience but
    // leaves the refill alone, and the deferred mode holds back the need as well as the
    // experience.
    const struct {
        ConsumeMode mode;
        bool noExperience;
        int hungerAtOnce;
        int xpAtOnce;
        std::vector<std::string> pendingXp;
    } cases[] = {
        {ConsumeImmediate, false, 100, 20, {}},
        {ConsumeNeedImmediateXpDeferred, false, 100, 0, {"20"}},
        {ConsumeNeedImmediateXpDeferred, true, 100, 0, {}},
        {ConsumeDeferred, false, 80, 0, {"20"}},
    };
    for (const auto& refill : cases) {
        startAfresh();
        NotificationRecorder recorder{"CreateInfluence"};
        EXPECT_TRUE(character().refillNeed("Hunger", refill.mode, refill.noExperience)) << refill.mode;
        EXPECT_EQ(character().getNeedValue("Hunger"), refill.hungerAtOnce) << refill.mode;
        EXPECT_EQ(character().getXp(), refill.xpAtOnce) << refill.mode;
        EXPECT_EQ(created(recorder, "xp"), refill.pendingXp) << refill.mode << refill.noExperience;
        // In the deferred case the missing 20 points arrive only here.
        character().applyAllInfluences();
        EXPECT_EQ(character().getNeedValue("Hunger"), 100) << refill.mode;
    }

    // These checks build on the last case of the loop, which leaves hunger at 100.
    NotificationRecorder recorder{"CreateInfluence"};
    EXPECT_FALSE(character().refillNeed("Hunger", ConsumeDeferred, false)) << "nothing is missing";
    EXPECT_FALSE(character().refillNeed("Thirst", ConsumeImmediate, false)) << "no such need";
    EXPECT_TRUE(recorder.posts().empty());
}

TEST_F(CareActions, GrantedCurrencyIsAddedAtOnceOrPending) {
    NotificationRecorder recorder{"CreateInfluence", "CurrencyChanged"};
    // An amount of zero counts as nothing granted: the call returns false and posts nothing.
    EXPECT_FALSE(character().generateCurrency("gift", 0, ConsumeImmediate, "Coins"));
    EXPECT_TRUE(recorder.posts().empty());

    EXPECT_TRUE(character().generateCurrency("gift", 30, ConsumeImmediate, "Coins"));
    EXPECT_EQ(character().getCurrencyAmount("Coins"), 530);
    // For a currency this mode means pending, although it fills needs at once. The influence is
    // announced under the name of the currency and raises the gems from 10 to 13 when applied.
    EXPECT_TRUE(character().generateCurrency("gift", 3, ConsumeNeedImmediateXpDeferred, "Gems"));
    EXPECT_EQ(character().getCurrencyAmount("Gems"), 10);
    EXPECT_EQ(created(recorder, "Gems"), (std::vector<std::string>{"3"}));
    character().applyAllInfluences();
    EXPECT_EQ(character().getCurrencyAmount("Gems"), 13);
}

// Experience factors: 0.1 a coin, 2 a gem. The skip tool costs a gem per started 600
// seconds of the time it skips, plus one.
TEST_F(CareActions, BuyingPaysThePriceAndAddsOnePurchase) {
    NotificationRecorder recorder{"CreateInfluence", "CurrencyChanged"};

    // The pill costs 2 gems, from 10 to 8, and 2 gems at factor 2 give 4 experience, which stays
    // pending.
    EXPECT_TRUE(character().buyTool("Pill", 0));
    EXPECT_EQ(character().getCurrencyAmount("Gems"), 8);
    EXPECT_EQ(character().getToolCount("Pill"), 2);
    EXPECT_EQ(created(recorder, "xp"), (std::vector<std::string>{"4"}));

    // 1800 seconds are exactly three periods of 600, so the price is 3 + 1 = 4 gems and the
    // experience 4 x 2 = 8. The second argument matters only to tools priced by time; the others
    // here pass 0.
    EXPECT_EQ(character().getToolPrice("SkipSleep", 1800), 4);
    EXPECT_TRUE(character().buyTool("SkipSleep", 1800));
    EXPECT_EQ(character().getCurrencyAmount("Gems"), 4);
    EXPECT_EQ(created(recorder, "xp"), (std::vector<std::string>{"4", "8"}));

    EXPECT_TRUE(character().buyTool("Milk", 0));
    EXPECT_EQ(character().getCurrencyAmount("Coins"), 495);
    // Milk goes from 3 to 6, so one purchase is worth three uses.
    EXPECT_EQ(character().getToolCount("Milk"), 6) << "one purchase adds the increase units";
    // 5 x 0.1 = 0.5 falls short of a whole point, and no influence is created for it.
    EXPECT_EQ(created(recorder, "xp").size(), 2u) << "5 coins weigh half an experience point: none";
    EXPECT_EQ(recorder.count("CurrencyChanged"), 3u);

    recorder.clear();
    // 3000 seconds are five periods, so the price is 5 + 1 = 6. The refusal leaves the gems alone
    // and posts nothing.
    EXPECT_FALSE(character().buyTool("SkipSleep", 3000)) << "6 gems, 4 held";
    EXPECT_FALSE(character().buyTool("Broom", 0));
    EXPECT_EQ(character().getCurrencyAmount("Gems"), 4);
    EXPECT_TRUE(recorder.posts().empty());
}

TEST_F(CareActions, ObtainingIsAPurchaseWithoutPayment) {
    NotificationRecorder recorder{"CreateInfluence", "CurrencyChanged"};
    // With no gems left, buying would be refused, so success here shows that the price is not
    // checked.
    character().setScoreValue("Gems", 0);
    EXPECT_TRUE(character().obtainTool("Pill", 0));
    EXPECT_EQ(character().getToolCount("Pill"), 2);
    EXPECT_EQ(character().getCurrencyAmount("Gems"), 0);
    // The experience is granted as for a purchase, but with no payment there is no
    // CurrencyChanged.
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"CreateInfluence"}));
    EXPECT_FALSE(character().obtainTool("Broom", 0));
}

// Hats for the dress-up room: one to buy, one for professionals, one held, one of a later level.
TEST_F(CareActions, ToolsForBuyingAreTheMissingKeptOnesOfThePlace) {
    // The fragment ends inside the dictionary, so each hat can add its own keys before the closing
    // tag. AlwaysConsumed is false, which makes the hats tools to keep.
    const std::string hat =
        "<key>Category</key><string>Hats</string><key>Location</key><string>dressup</string>"
        "<key>Group</key><string></string><key>Price</key><integer>30</integer>"
        "<key>NeedInfluences</key><dict><key>Love</key><integer>1</integer></dict>"
        "<key>RvObtainable</key><false/>"
        "<key>AlwaysConsumed</key><false/>";
    auto tools = ManagerTestSupport::parse(
        "<key>Cap</key><dict>" + hat + "</dict>" + "<key>Crown</key><dict>" + hat +
        "<key>IsPro</key><true/></dict>" + "<key>Beanie</key><dict>" + hat + "</dict>" +
        "<key>TopHat</key><dict>" + hat + "<key>RequiredLevel</key><integer>3</integer></dict>");
    // Tools count their stock in a score of the same name, so each hat needs an entry here. Beanie
    // starts at -1, which means held for good; the other three start without stock.
    auto counts = ManagerTestSupport::parse(
        "<key>Cap</key><dict/><key>Crown</key><dict/><key>TopHat</key><dict/>"
        "<key>Beanie</key><dict><key>Initial</key><integer>-1</integer></dict>");
    qxzorb::QXDictionary* gameData = sampleGameData();
    auto* scores = dynamic_cast<qxzorb::QXDictionary*>(gameData->objectForKey("Scores"));
    qxzorb::QXDictionary* configuration = sampleConfiguration();
    auto* catalogue = dynamic_cast<qxzorb::QXDictionary*>(configuration->objectForKey("Tools"));
    for (const std::string& toolId : tools->keys()) {
        catalogue->setObject(tools->objectForKey(toolId), toolId);
        scores->setObject(counts->objectForKey(toolId), toolId);
    }
    // The new scores must be in place before the build, which binds the tools to them.
    loadGameData(gameData);
    build(configuration);

    // Beanie is left out because it is held, and TopHat because it needs level 3 while the pet is
    // at level 1.
    EXPECT_EQ(character().getToolsForBuying("Hats", "dressup"), (std::vector<std::string>{"Cap", "Crown"}));
    EXPECT_EQ(character().getNumberOfToolsForPurchase("Hats", "dressup"), 1)
        << "not the professionals' crown";
    EXPECT_EQ(character().getNumberOfToolsForPurchase("Drinks", "kitchen"), 0) << "milk is used up, not kept";
    // An empty category, an empty place and the Shoes in this room give the unlimited value,
    // whereas the drinks above give 0. Callers must not read the two as the same answer.
    EXPECT_EQ(character().getNumberOfToolsForPurchase("Hats", ""), kUnlimited);
    EXPECT_EQ(character().getNumberOfToolsForPurchase("", "dressup"), kUnlimited);
    EXPECT_EQ(character().getNumberOfToolsForPurchase("Shoes", "dressup"), kUnlimited);

    EXPECT_TRUE(character().buyTool("Cap", 0));
    EXPECT_EQ(character().getToolCount("Cap"), -1) << "held for good";
    // The bought cap now counts -1 and so leaves the list, while the crown stays in it even though
    // it is not counted for purchase.
    EXPECT_EQ(character().getToolsForBuying("Hats", "dressup"), (std::vector<std::string>{"Crown"}));
}

TEST_F(CareActions, SkipsLeftAndTheLevelAPlaceOpensAt) {
    EXPECT_EQ(character().getRemainingSkipTool("Carrot"), kUnlimited);
    // The limit is stored as text under the tool's name followed directly by "numberOfSkips".
    // Without that entry there is no limit.
    character().setData("CarrotnumberOfSkips", "3");
    EXPECT_EQ(character().getRemainingSkipTool("Carrot"), 3);

    EXPECT_EQ(character().getLocationRequiredLevel("garden"), 1)
        << "the strawberry before the seed of level 2";
    // 0 comes from a tool that states no level, 1 is the answer for a place without tools.
    EXPECT_EQ(character().getLocationRequiredLevel("bedroom"), 0) << "the skip tool needs no level";
    EXPECT_EQ(character().getLocationRequiredLevel("attic"), 1) << "no tools there";
}

// The mouth's spots come out when hunger falls below 40.
TEST_F(CareActions, SpotGroupsAreAskedByTheirName) {
    EXPECT_FALSE(character().isSpotGroupActive("Mouth"));
    character().setScoreValue("Hunger", 10);
    // Hunger falls from 80 to 10, below the limit of 40, and activateSpots() then brings out the
    // spots before the group is asked about again.
    character().activateSpots();
    EXPECT_TRUE(character().isSpotGroupActive("Mouth"));
    EXPECT_FALSE(character().isSpotGroupActive("MouthJam")) << "a spot is no group";
    EXPECT_FALSE(character().isSpotGroupActive("Tail"));
}

TEST_F(CareActions, TheJoinedManagersAnswerThroughTheCharacter) {
    // 0 means that a gift is waiting; a character that was not built answers -1 instead.
    EXPECT_EQ(character().getGiftRemainingTimeInSeconds(), 0) << "the first gift is ready at once";
    EXPECT_TRUE(character().scheduleGift());
    advance(900);
    // 3600 - 900 = 2700 seconds remain, and 2700 / 3600 makes the 75 percent below. The percentage
    // is of the time left, not of the time passed.
    EXPECT_EQ(character().getGiftRemainingTimeInSeconds(), 2700) << "the first level's period is an hour";
    EXPECT_FLOAT_EQ(character().getGiftRemainingTimeInPercents(), 75.0f);

    EXPECT_TRUE(character().isDeltaDnaActive());
    std::string text = "Play #appName!";
    // The text is rewritten in place, and the result tells whether a name was put in.
    EXPECT_TRUE(character().applyExternalNamesFilter(text));
    EXPECT_EQ(text, "Play Ondi!");
    EXPECT_EQ(character().getPromotionReward("welcome", "Gems"), 5);
    EXPECT_EQ(character().shouldRefuseLocationChange("playground"), "") << "the first visit";

    character().incrementAwardScore("MilkDrunk");
    std::string name, description;
    // The flags and numbers start at values that differ from the expected ones, so a call that
    // left them unwritten would fail the checks.
    bool achieved = true, rewarded = true;
    int progress = 0, target = 0, reward = 0;
    float percent = 0;
    character().getAwardStatus("milkLover", name, description, achieved, progress, target, percent, rewarded,
                               reward);
    EXPECT_EQ(name, "Milk lover");
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(target, 10);
    EXPECT_EQ(reward, 50);
    EXPECT_FALSE(achieved);
}

TEST_F(CareActions, ARebuildKeepsNothingOfASectionLeftOut) {
    qxzorb::QXDictionary* configuration = sampleConfiguration();
    for (const char* key : {"ExternalNames", "ServiceSettings", "Promotions"})
        configuration->removeObjectForKey(key);
    auto services = ManagerTestSupport::parse("<key>DeltaDna</key><dict><key>Active</key><false/></dict>");
    GameCharacter rebuilt;
    ASSERT_TRUE(rebuilt.build(sampleConfiguration()));
    // Rebuilds just this one section on a character that is already built, so that there is a
    // non-default setting for the full build to wipe out.
    ASSERT_TRUE(rebuilt.buildServiceSettings(services.get()));
    EXPECT_FALSE(rebuilt.isDeltaDnaActive());

    // The same object is built again with three sections missing. They are optional, so the build
    // succeeds, and what the first build took from them is gone: no name is replaced, the
    // promotion is off, and the service switched off above is active again, which is its default.
    ASSERT_TRUE(rebuilt.build(configuration));
    std::string text = "Play #appName!";
    EXPECT_FALSE(rebuilt.applyExternalNamesFilter(text));
    EXPECT_TRUE(rebuilt.isDeltaDnaActive());
    EXPECT_FALSE(rebuilt.shouldUsePromotion("welcome"));
}

TEST_F(CareActions, AnUnbuiltCharacterHasNoGift) {
    GameCharacter unbuilt;
    EXPECT_FALSE(unbuilt.scheduleGift());
    // -1 tells "no gift at all" from 0, which means ready now.
    EXPECT_EQ(unbuilt.getGiftRemainingTimeInSeconds(), -1);
    EXPECT_EQ(unbuilt.getGiftRandomPrize(), 0);
}

}  // namespace
