/*
 * Drives the closing stages of the pet tutorial, from the playground through the currencies and
 * the gift to the daily tasks, and checks the header, the notifications and the stage index.
 * startAt puts the stage under test at index 1 with a stage on either side, so 2 means it moved on
 * and 1 means it still waits. The tests then play the outside world: they tick, consume tools,
 * press the button or post landing notifications. Whatever a stage reads or posts on entry, such
 * as coin amounts or recorded names, has to be set up before startAt, while the bars exist only
 * after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/test/OndiTutorialStepTest.h"
#include "nodes/GiftNode.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"

namespace {

using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// Posts with a null sender. The checks follow with no tick in between, so they count on the
// observers having run by the time this returns.
void post(const std::string& name) {
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, nullptr);
}

class PlaygroundGiftDailyStepsTest : public ondisteptest::OndiTutorialStepTest {
protected:
    // The first stage is a plain one, so the step under test is entered by the tutorial's
    // own stage change, after the scene is up, with bars under the level and fun parents.
    void startAt(const std::string& stage, const std::string& extra = "") {
        start({"moveToGames", stage, "dailyTaskMoveToScene"}, extra);
        // Both bars have to be in place before moveToNextStage, because a stage may set them on
        // entry: playgroundCurrenciesLevel2 puts the level bar at 50 there.
        levelBar = barUnder(tutorial->_levelProgressParent);
        funBar = barUnder(tutorial->_funParent);
        tutorial->moveToNextStage();
        // Entry alone must leave the stage in place; a stage that ended at once would make the
        // later index checks meaningless.
        ASSERT_EQ(stageIndex(), 1);
    }
    // A default answer instead of an expectation, so a stage may read the amount any number of
    // times. Call it before the stage is entered, since the coin label is already checked right
    // after entry.
    void coins(int amount) { ON_CALL(model, getCurrencyAmount("Coins")).WillByDefault(Return(amount)); }
    // The tutorial is handed only the parent, never the bar, so a value seen on the returned bar
    // proves that the stage found it among the parent's children.
    static KZProgressBar* barUnder(engine::Node* parent) {
        KZProgressBar* bar = KZProgressBar::create();
        parent->addChild(bar);
        return bar;
    }
    // A node of the scene offering the mini game.
    void offerMiniGame(const std::string& id) {
        // The consumed tool's id is matched with this property: playgroundEnter starts
        // eatingContest when a node carries that id, and starts nothing when no node does.
        KZNode* game = KZNode::create();
        game->setProperty("miniGameId", engine::String::create(id));
        tutorial->getView()->addChild(game);
    }
    std::string coinsShown() const { return tutorial->_currencyLabel->getString(); }

    // Filled by startAt only. Tests that call start directly leave both null and must not read
    // them.
    KZProgressBar* levelBar = nullptr;
    KZProgressBar* funBar = nullptr;
};

struct EndCase {
    const char* stage;
    const char* trigger;  // "tick", "consume <id>", "daily" (the daily tasks button)
    bool advances;
};

class StageEndTest : public PlaygroundGiftDailyStepsTest, public ::testing::WithParamInterface<EndCase> {};

// What ends each stage of the closing part; the stages that wait for the tutorial's own
// triggers sit through ticks and consumptions.
TEST_P(StageEndTest, EndsOnlyOnItsOwnTrigger) {
    const EndCase& c = GetParam();
    startAt(c.stage);
    // Offered in every case, so that playgroundMinigame staying put after eatingContest is the
    // stage's own doing and not the result of a missing game.
    offerMiniGame("eatingContest");
    // The prefix with its space is eight characters long, so substr(8) leaves the tool id:
    // "consume Sponge" gives "Sponge". The bare "consume " leaves an empty id, which is still a
    // valid position for substr, and it must not count as a pick.
    const std::string trigger = c.trigger;
    if (trigger == "tick")
        tick(30);
    else if (trigger == "daily")
        tutorial->dailyTasksButtonPressed(nullptr);
    else
        tutorial->consumeTool(trigger.substr(8), 1);
    EXPECT_EQ(stageIndex(), c.advances ? 2 : 1) << c.stage << " on " << c.trigger;
}

// The same Sponge ends dailyTaskOpen but not playgroundEnter: the first moves on when a tool is
// used, the second needs the id of an offered game.
INSTANTIATE_TEST_SUITE_P(ClosingStages, StageEndTest,
                         ::testing::Values(EndCase{"end", "tick", true},
                                           EndCase{"dailyTaskOpen", "daily", true},
                                           EndCase{"dailyTaskOpen", "consume Sponge", true},
                                           EndCase{"playgroundEnter", "consume eatingContest", true},
                                           EndCase{"playgroundEnter", "consume Sponge", false},
                                           EndCase{"playgroundEnter", "consume ", false},
                                           EndCase{"wantsPlayGround", "tick", false},
                                           EndCase{"wantsPlayGround", "consume veg1", false},
                                           EndCase{"playGround", "tick", false},
                                           EndCase{"moveToGames", "consume veg1", false},
                                           EndCase{"playgroundMinigame", "tick", false},
                                           EndCase{"playgroundMinigame", "consume eatingContest", false},
                                           EndCase{"plimboGiftClick", "tick", false},
                                           EndCase{"plimboGiftOpen", "consume veg1", false},
                                           EndCase{"dailyTaskMoveToScene", "tick", false}));

TEST_F(PlaygroundGiftDailyStepsTest, TheEndStageHandsOverToThePetSceneAtTheFinishLocation) {
    // Calls start directly because "end" has to be the last stage here. The extra plist entry sets
    // the finish location to 4, and the list compared below must hold exactly that one hand-over,
    // so handing over twice fails as well.
    start({"moveToGames", "end"}, "<key>tutorialFinishLocation</key><integer>4</integer>");
    tutorial->moveToNextStage();
    tick();
    EXPECT_EQ(tutorial->handOvers, std::vector<int>{4});
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("ExtendedTutorialStatus"), "passed");
}

TEST_F(PlaygroundGiftDailyStepsTest, ThePlaygroundStartsTheMiniGameThePlayerPicked) {
    startAt("playgroundEnter");
    offerMiniGame("eatingContest");
    // The names listed here only choose what is recorded. names() gives them in the order they
    // were posted, which is why the expected list further down starts with kitchen.exit although
    // miniGame.enter stands first here.
    Recorder posts{"miniGame.enter", "kitchen.exit", "eatingContest.enter", "location.changeStarted",
                   "locationChanged"};
    tutorial->consumeTool("veg1", 1);
    EXPECT_FALSE(tutorial->_miniGameActive);
    EXPECT_EQ(posts.count("kitchen.exit"), 0u);
    tutorial->consumeTool("eatingContest", 1);
    EXPECT_TRUE(tutorial->_miniGameActive);
    EXPECT_EQ(posts.names(),
              (std::vector<std::string>{"kitchen.exit", "miniGame.enter", "eatingContest.enter",
                                        "location.changeStarted", "locationChanged"}));
}

TEST_F(PlaygroundGiftDailyStepsTest, EnteringThePlaygroundDressesThePet) {
    // Created before startAt because the post comes while the stage is being entered; a later
    // recorder would miss it.
    Recorder posts{"dressCharacter"};
    startAt("playgroundEnter");
    EXPECT_EQ(posts.count("dressCharacter"), 1u);
    tutorial->consumeTool("eatingContest", 1);  // no node offers it: nothing starts
    EXPECT_FALSE(tutorial->_miniGameActive);
}

TEST_F(PlaygroundGiftDailyStepsTest, ThePlaygroundEndsTheIdleAnimations) {
    startAt("playGround");
    EXPECT_TRUE(tutorial->_idleSuppressed);
}

struct CoinsCase {
    int coins;
    const char* atEntry;
    const char* afterLanding;
};

class CurrenciesCoinsTest : public PlaygroundGiftDailyStepsTest,
                            public ::testing::WithParamInterface<CoinsCase> {};

// The header holds back what the tutorial still hands out: 58 before the coins land, 18 after.
TEST_P(CurrenciesCoinsTest, ShowsTheCoinsLessWhatIsStillToCome) {
    coins(GetParam().coins);
    // Gems are shown in full, with nothing held back, so 1234 reads "1,234" for every coin amount.
    ON_CALL(model, getCurrencyAmount("Gems")).WillByDefault(Return(1234));
    startAt("playgroundCurrencies");
    EXPECT_EQ(coinsShown(), GetParam().atEntry);
    EXPECT_EQ(tutorial->_gemsLabel->getString(), "1,234");
    // The stage starts to observe landings on its second tick; a post before that would leave the
    // label at its entry value.
    tick(2);
    post("CoinsInfluenceArived");
    EXPECT_EQ(coinsShown(), GetParam().afterLanding);
}

// With 1000 coins the label reads 1000 - 58 = 942 at entry and 1000 - 18 = 982 after landing, a
// rise of 40. With 30 coins the first difference is -28 and shows as "0", then 30 - 18 = 12. With
// 1058 both results reach the thousands and need the separator.
INSTANTIATE_TEST_SUITE_P(Amounts, CurrenciesCoinsTest,
                         ::testing::Values(CoinsCase{30, "0", "12"}, CoinsCase{1000, "942", "982"},
                                           CoinsCase{1058, "1,000", "1,040"}));

class CurrenciesLandingTest : public PlaygroundGiftDailyStepsTest,
                              public ::testing::WithParamInterface<bool> {};

// The parameter picks which reward lands first. One landing must leave the index at 1 and the
// other must raise it to 2, so the stage has to remember each reward separately.
TEST_P(CurrenciesLandingTest, MovesOnOnceBothRewardsLandedInEitherOrder) {
    const bool coinsFirst = GetParam();
    startAt("playgroundCurrenciesLevel2");
    EXPECT_FLOAT_EQ(levelBar->getPercentage(), 50);
    EXPECT_EQ(tutorial->_levelLabel->getString(), "2");
    // If this early post counted as a landing, the coins-first run would already move on at its
    // first real post and fail the check that the index is still 1.
    post("xpInfluenceArived");  // nothing observes before the second tick
    tick();
    EXPECT_FLOAT_EQ(funBar->getPercentage(), 0);
    tick();
    EXPECT_FLOAT_EQ(funBar->getPercentage(), 40);
    post(coinsFirst ? "CoinsInfluenceArived" : "xpInfluenceArived");
    EXPECT_EQ(stageIndex(), 1);
    post(coinsFirst ? "xpInfluenceArived" : "CoinsInfluenceArived");
    EXPECT_EQ(stageIndex(), 2);
    EXPECT_FLOAT_EQ(levelBar->getPercentage(), 50 + 40);  // the kitchen's experience on top
    post("xpInfluenceArived");
    EXPECT_FLOAT_EQ(levelBar->getPercentage(), 90);  // no longer observed
}

INSTANTIATE_TEST_SUITE_P(Orders, CurrenciesLandingTest, ::testing::Bool());

// A second run sets the labels again but neither sends rewards nor waits for them again.
TEST_F(PlaygroundGiftDailyStepsTest, CurrenciesSetUpTheRewardsOnlyOnTheFirstRun) {
    coins(100);
    // The currencies stage stands at index 1 and again at 3, with plain stages around it, so that
    // one tutorial enters it twice.
    start({"moveToGames", "playgroundCurrencies", "moveToGames", "playgroundCurrencies", "moveToGames"});
    tutorial->moveToNextStage();
    tick(2);
    post("xpInfluenceArived");
    post("CoinsInfluenceArived");
    ASSERT_EQ(stageIndex(), 2);
    tutorial->moveToNextStage();
    // 100 coins less the 58 held back. It must still read 42 after the second round of posts; a
    // landing that counted again would leave only 18 held back and show 82.
    EXPECT_EQ(coinsShown(), "42");
    EXPECT_EQ(tutorial->_levelLabel->getString(), "3");
    // Taken after the second entry, so that reward sprites added to the header by the following
    // ticks would change the count.
    const auto sprites = tutorial->_header->getChildrenCount();
    tick(5);
    post("xpInfluenceArived");
    post("CoinsInfluenceArived");
    EXPECT_EQ(stageIndex(), 3);
    EXPECT_EQ(tutorial->_header->getChildrenCount(), sprites);
    EXPECT_EQ(coinsShown(), "42");
}

struct GiftBarCase {
    const char* room;
    const char* levelText;
    float bar;
};

class GiftClickBarTest : public PlaygroundGiftDailyStepsTest,
                         public ::testing::WithParamInterface<GiftBarCase> {};

// The bar is set to the room's experience, not raised by it; the bedroom at level 3 is 66.
TEST_P(GiftClickBarTest, ExperienceLandingSetsTheLevelBar) {
    // The extra entries give each room its own experience: 90 for the bedroom and 30 for the
    // playground. At level text "3" the bedroom shows 66 instead of its 90, while the playground
    // keeps 30.
    startAt("plimboGiftClick",
            "<key>roomExperience</key><dict><key>bedroom</key><integer>90</integer>"
            "<key>playground</key><integer>30</integer></dict>");
    tutorial->_currentLocation = GetParam().room;
    tutorial->_levelLabel->setString(GetParam().levelText);
    // A start other than 0 tells setting from adding: the playground must end at 30, not at 20 +
    // 30 = 50. The second post checks that a repeated landing changes nothing.
    levelBar->setPercentage(20, 0);
    post("xpInfluenceArived");
    EXPECT_FLOAT_EQ(levelBar->getPercentage(), GetParam().bar);
    post("xpInfluenceArived");
    EXPECT_FLOAT_EQ(levelBar->getPercentage(), GetParam().bar);
}

INSTANTIATE_TEST_SUITE_P(Rooms, GiftClickBarTest,
                         ::testing::Values(GiftBarCase{"bedroom", "3", 66}, GiftBarCase{"bedroom", "2", 90},
                                           GiftBarCase{"playground", "3", 30}));

TEST_F(PlaygroundGiftDailyStepsTest, TheGiftIsReadyAtOnceAndItsForcedMarkGoes) {
    // The mark has to be stored before the stage is entered, since entering is what removes it.
    KZS::UserDataCloudAdapter::instance()->put("giftForced", "yes", true);
    startAt("plimboGiftClick");
    EXPECT_TRUE(tutorial->_giftNode->isVisible());
    EXPECT_TRUE(tutorial->_giftNode->isReady());
    EXPECT_EQ(KZS::UserDataCloudAdapter::instance()->get("giftForced"), "");
    tutorial->moveToNextStage();
    post("xpInfluenceArived");
    EXPECT_FLOAT_EQ(levelBar->getPercentage(), 0);  // left: no longer observed
}

TEST_F(PlaygroundGiftDailyStepsTest, OpeningTheGiftSetsTheBarAndLeavingShowsAllTheCoins) {
    coins(12345);
    startAt("plimboGiftOpen");
    EXPECT_TRUE(tutorial->_homeButton->isVisible());
    post("xpInfluenceArived");
    // No room experience is configured here, and the landing takes the bar from 0 to 40.
    EXPECT_FLOAT_EQ(levelBar->getPercentage(), 40);
    tutorial->moveToNextStage();
    // Leaving the stage drops the deduction: all 12345 coins are shown, not 58 or 18 fewer.
    EXPECT_EQ(coinsShown(), "12,345");
}

TEST_F(PlaygroundGiftDailyStepsTest, TheDailyTasksButtonComesOutAloneAndOpensTheDialog) {
    // Recording starts before entry, so the exact list below also proves that entering the stage
    // posts neither name; both come from the button, the dialog first.
    Recorder posts{"DailyTasks.dialog", "DailyTasksFake"};
    startAt("dailyTaskOpen");
    EXPECT_FALSE(tutorial->_giftNode->isVisible());
    EXPECT_FALSE(tutorial->_tools->isVisible());
    EXPECT_FALSE(tutorial->_homeButton->isVisible());
    EXPECT_TRUE(tutorial->_dailyFake->isVisible());
    EXPECT_TRUE(tutorial->_dailyLabel->isVisible());
    tutorial->dailyTasksButtonPressed(nullptr);
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"DailyTasks.dialog", "DailyTasksFake"}));
    EXPECT_FALSE(tutorial->_dailyFake->isVisible());
}

// A layout may lack the header, gift and daily task nodes: each closing stage then plays its
// whole course (rewards landing, a tool used) without them.
TEST_F(PlaygroundGiftDailyStepsTest, ClosingStagesRunTheirCourseWithoutTheirNodes) {
    for (const char* stage : {"wantsPlayGround", "playGround", "playgroundEnter",
                              "playgroundCurrenciesLevel2", "playgroundCurrencies", "plimboGiftClick",
                              "plimboGiftOpen", "dailyTaskOpen", "dailyTaskMoveToScene"}) {
        SCOPED_TRACE(stage);
        // startAt does not fit here: it hangs bars under parents that are to be missing, and it
        // enters the stage at once. The pointers have to be cleared after start and before
        // moveToNextStage, so that entry already runs without the nodes.
        start({"moveToGames", stage, "moveToGames"});
        tutorial->_funParent = nullptr;
        tutorial->_levelProgressParent = nullptr;
        tutorial->_levelLabel = nullptr;
        tutorial->_tools = nullptr;
        tutorial->_currencyParent = nullptr;
        tutorial->_homeButton = nullptr;
        tutorial->_dailyMissions = nullptr;
        tutorial->_dailyFake = nullptr;
        tutorial->_dailyLabel = nullptr;
        tutorial->_gemsLabel = nullptr;
        tutorial->_currencyLabel = nullptr;
        tutorial->_giftNode = nullptr;
        tutorial->_header = nullptr;
        tutorial->moveToNextStage();
        tick(5);
        post("xpInfluenceArived");
        post("CoinsInfluenceArived");
        tutorial->consumeTool("DailyTask", 1);
        // Some stages have ended by now through the landings or the used tool, others still wait
        // and are moved on by hand. Either way the index must be exactly 2, so a stage that
        // advanced twice fails.
        if (stageIndex() == 1) tutorial->moveToNextStage();
        EXPECT_EQ(stageIndex(), 2);
        // Gives the next stage a fresh fixture. SetUp comes last so that the framework's own
        // TearDown after the loop finds a fixture to take down.
        TearDown();
        SetUp();
    }
}

}  // namespace
