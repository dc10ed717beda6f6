/*
 * Checks the mission and daily-task side of the pet scene: what a tool purchase posts, how the
 * daily tasks dialog opens and fills its reward labels, how the reward is claimed, how mission
 * cards change places and when counted dress-up items are dropped. A test shows a scene through
 * the shared fixture, with the mocked model stubbed before the calls that read it, and then calls
 * the scene directly or posts to it. Recorders are created after the scene is shown, so posts made
 * during its start are not counted. Card positions are compared only after frames have been
 * stepped, because the cards move by animation.
 */
#include <string>
#include <vector>

#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLabelBMFont.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/PetSceneTopicSupport.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using scenetopics::nodeWith;
using ::testing::_;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

class NuzzlepodViewControllerMissionsTest : public PetSceneTest {
protected:
    void TearDown() override {
        // Runs before the base teardown, while the fixture is still whole, so that a mini game
        // started by one test does not carry over into the next.
        scenetopics::forgetMiniGames();
        PetSceneTest::TearDown();
    }

    // Marks the label with the property that makes it a reward label and puts it among the
    // dialogs, where the scene looks for it. With a null currency no "currencyType" is set, and
    // the dialog test shows that such a label gets the Coins amount.
    KZLabelBMFont* rewardLabel(TestEdition* scene, const char* currency) {
        KZLabelBMFont* label = KZLabelBMFont::create();
        label->setProperty("dailyTasksReward", true);
        if (currency) label->setProperty("currencyType", engine::String::create(currency));
        scene->getOutlet("_dialogs")->addChild(label);
        return label;
    }
};

TEST_F(NuzzlepodViewControllerMissionsTest, APurchasePostsItsUnitsThenItsPriceInPlainDigits) {
    struct Case {
        int price;
        std::string times;
    };
    // The prices pin the number format: 1500 must not come out as "1,500", and a price of 0 still
    // gets its own currency post with "0".
    for (const Case& tool : std::vector<Case>{{1500, "1500"}, {0, "0"}, {1234567, "1234567"}}) {
        ON_CALL(model, getToolCategory("ball")).WillByDefault(Return("Toys"));
        ON_CALL(model, getToolIncreaseUnits("ball")).WillByDefault(Return(3));
        ON_CALL(model, getToolPriceCurrency("ball")).WillByDefault(Return("Coins"));
        ON_CALL(model, getToolPrice("ball", 0)).WillByDefault(Return(tool.price));
        TestEdition* scene = showScene();
        // A new recorder in each round keeps indexes 0 and 1 tied to this round's purchase.
        Recorder updates{"missionUpdate"};
        scene->notifyMissionUpdate("ball");
        ASSERT_EQ(updates.posts().size(), 2u);
        const auto& purchase = updates.posts()[0];
        const auto& currency = updates.posts()[1];
        EXPECT_EQ(purchase.value("type"), "Purchase");
        EXPECT_EQ(purchase.value("toolId"), "ball");
        EXPECT_EQ(purchase.value("times"), "3");
        EXPECT_EQ(purchase.value("category"), "Toys");
        EXPECT_EQ(purchase.value("scene"), scene->getCurrentLocation());
        EXPECT_EQ(currency.value("type"), "Currency");
        // The currency post reuses the same keys with other content: "toolId" holds the currency
        // and "times" the price, while "category" stays that of the tool.
        EXPECT_EQ(currency.value("toolId"), "Coins");
        EXPECT_EQ(currency.value("category"), "Toys");
        EXPECT_EQ(currency.value("times"), tool.times);
    }
}

TEST_F(NuzzlepodViewControllerMissionsTest,
       TheDailyTasksDialogOpensFromItsButtonButNotByNotificationDuringAMiniGame) {
    TestEdition* scene = showScene();
    Recorder dialogs{"DailyTasks.dialog", "logAnalyticsEvent"};
    scenetopics::post("dailyTasksDialogShow");
    EXPECT_EQ(dialogs.count("DailyTasks.dialog"), 1u);
    EXPECT_EQ(scene->categoryCloses, 1);

    scenetopics::startMiniGame(scene);
    steps(1);
    // The refusal checked below holds only while a game runs, so the test stops here if none does.
    ASSERT_TRUE(scenetopics::SceneGames::of(scene).isMiniGameRunning());
    dialogs.clear();
    scenetopics::post("dailyTasksDialogShow");
    EXPECT_EQ(dialogs.count("DailyTasks.dialog"), 0u);
    // The button is not held back by the running game; only the notification is.
    scene->dailyTasksButtonPressed(nullptr);
    EXPECT_EQ(dialogs.count("DailyTasks.dialog"), 1u);
}

TEST_F(NuzzlepodViewControllerMissionsTest, TheDialogShowsEachCurrencysRewardAndReportsWhatIsDone) {
    ON_CALL(model, isAllDailyTasksCompleted()).WillByDefault(Return(true));
    ON_CALL(model, getDailyTasksReward("Coins")).WillByDefault(Return(250));
    ON_CALL(model, getDailyTasksReward("Gems")).WillByDefault(Return(0));
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    TestEdition* scene = showScene();
    KZLabelBMFont* coins = rewardLabel(scene, nullptr);
    KZLabelBMFont* gems = rewardLabel(scene, "Gems");
    // Old text makes the zero case visible: a scene that merely skipped the label would leave
    // "stale" in place.
    gems->setString("stale");
    Recorder events{"logAnalyticsEvent", "logComplexAnalyticsEvent"};
    scene->dailyTasksButtonPressed(nullptr);
    EXPECT_EQ(coins->getString(), "250");
    EXPECT_EQ(gems->getString(), "") << "no gem reward shows nothing";
    ASSERT_EQ(events.posts().size(), 2u);
    EXPECT_EQ(events.posts()[0].value("eventName"), "Daily_Tasks_Dialog_Opened");
    EXPECT_EQ(events.posts()[0].value("All_Daily_Tasks_Completed"), "True");
    // The flag comes from the stub and the number does not follow from it, so "True" and "0" can
    // stand together.
    EXPECT_EQ(events.posts()[0].value("Number_Of_Daily_Tasks_Completed"), "0");
    EXPECT_EQ(events.posts()[1].value("dialogName"), "DailyTasks");

    // The amount is read from the model again at each opening, so the same label goes from blank
    // to "4".
    ON_CALL(model, getDailyTasksReward("Gems")).WillByDefault(Return(4));
    scene->dailyTasksButtonPressed(nullptr);
    EXPECT_EQ(gems->getString(), "4");
}

TEST_F(NuzzlepodViewControllerMissionsTest, TheDailyTasksRewardIsPaidOnceADay) {
    ON_CALL(model, getDailyTasksReward("Coins")).WillByDefault(Return(100));
    ON_CALL(model, getDailyTasksReward("Gems")).WillByDefault(Return(2));
    TestEdition* scene = showScene();
    Recorder claims{"Award.rewardClaimed"};
    // The expectation has to be set before the presses. A second payout on the second press would
    // break the limit of one call.
    EXPECT_CALL(model, generateCurrency("dailyTasksGems", 2, _, "Gems")).Times(1);
    scene->collectDailyTasksRewardPressed(nullptr);
    scene->collectDailyTasksRewardPressed(nullptr);
    ASSERT_EQ(claims.posts().size(), 1u);
    // Both currencies share one claim: 100 coins become "100$", 2 gems become "2#", with a line
    // break between them.
    EXPECT_EQ(claims.posts()[0].value("reward"), "100$\n2#");
}

TEST_F(NuzzlepodViewControllerMissionsTest, ARewardedCardGoesToTheBottomAndTheCardsBelowItMoveUp) {
    TestEdition* scene = showScene();
    engine::Node* stack = scene->getOutlet("_dialogs");
    std::vector<engine::Node*> cards;
    for (int index = 0; index < 3; ++index) {
        cards.push_back(nodeWith(stack, "missionId", "mission" + std::to_string(index + 1)));
        // The cards stand at y 300, 200 and 100, so the gap is 100.
        cards.back()->setPosition(engine::Vec2(40, 300 - 100 * index));
    }
    scene->animateMissions("mission1");
    // Checked before any frame runs: the rewarded card is put at 100 - 100 = 0 at once and then
    // rises into the lowest slot.
    EXPECT_EQ(cards[0]->getPosition().y, 0) << "one gap below the lowest slot";
    steps(3);
    EXPECT_EQ(cards[0]->getPosition(), engine::Vec2(40, 100));
    EXPECT_EQ(cards[1]->getPosition(), engine::Vec2(40, 300));
    EXPECT_EQ(cards[2]->getPosition(), engine::Vec2(40, 200));

    scene->animateMissions("mission2");  // the top card again, now mission2
    steps(3);
    // From the top the order was 2, 3, 1 and becomes 3, 1, 2. The slots must therefore come from
    // where the cards stand now, not from the order in which they were added.
    EXPECT_EQ(cards[2]->getPosition(), engine::Vec2(40, 300));
    EXPECT_EQ(cards[0]->getPosition(), engine::Vec2(40, 200));
    EXPECT_EQ(cards[1]->getPosition(), engine::Vec2(40, 100));
}

TEST_F(NuzzlepodViewControllerMissionsTest, TheDailyTasksButtonShowsItsStateOnlyAfterThePlaygroundTutorial) {
    ON_CALL(model, gotDailyTasksRequiredLevel()).WillByDefault(Return(true));
    TestEdition* scene = showScene();
    Recorder states{"regularDailyTasksSession"};
    NuzzlepodViewController::setPlaygroundTutorialStarted();
    scene->updateDailyTasksButton(0);
    // A tutorial that is started but not completed keeps the update silent.
    EXPECT_TRUE(states.posts().empty());
    scene->setPlaygroundTutorialCompleted();
    scene->updateDailyTasksButton(0);
    EXPECT_EQ(states.posts().size(), 1u);
}

TEST_F(NuzzlepodViewControllerMissionsTest, ANewSetOfMissionsForgetsTheCountedDressUpItems) {
    TestEdition* scene = showScene();
    scene->getCountedDressupItems().insert("hat1");
    scene->onNewDailyMissions();
    EXPECT_TRUE(scene->getCountedDressupItems().empty());
    // Filled again, because the set is already empty and the check after the room change would
    // otherwise prove nothing.
    scene->getCountedDressupItems().insert("hat1");
    scene->moveToLocation("garden", false, true, false);
    EXPECT_TRUE(scene->getCountedDressupItems().empty());
}

}  // namespace
