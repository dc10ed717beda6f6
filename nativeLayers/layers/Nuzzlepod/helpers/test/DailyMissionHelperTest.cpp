/*
 * Checks the daily mission helper from drawing a set to paying its award, with the scene and model
 * mocked. The missions, the saved data and the award flag live in the fixture, not in the helper,
 * so a second helper finds the set the first one drew. Tests complete missions by setting counters
 * or posting updates, then compare the recorded notifications and bar positions, often just before
 * and just after the moment something is due.
 */
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/DailyMissionHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/MissionFixture.h"

namespace {

using featuretest::MissionTest;
using ::testing::_;
using ::testing::Return;

// The posts that tell the button its state. SetUp records them all; tests that need other names
// add them with listen().
const char* const kStatePosts[] = {"dailyTasksButton.updateState", "DailyMissionStartState",
                                   "DailyMissionAwardNotCollected", "DailyMission.dialog",
                                   "DailyMissionAwardCollected"};

class DailyMissionHelperTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        for (const char* name : kStatePosts) recorder.listen(name);
        // Owning this tool is the condition for a set to be drawn at all.
        ON_CALL(model, getToolCount("dailyTasksButton")).WillByDefault(Return(1));
        ON_CALL(model, getNumberOfMissionPerLevel()).WillByDefault(Return(3));
        drawn.type = "Consume";
        // With a target of 2, a counter of 2 means completed in the tests below.
        drawn.target = 2;
    }
    // A set of three drawn missions, `done` of them completed.
    void threeMissions(DailyMissionHelper& helper, int done) {
        // The set has to be drawn first, because drawing starts the counters at 0.
        helper.init();
        for (int index = 1; index <= done; ++index) missions["mission" + std::to_string(index)].counter = 2;
    }

    KZS::testing::NotificationRecorder recorder;
};

TEST_F(DailyMissionHelperTest, ASetIsDrawnAtInitAndRenewedWhenTheCountdownEnds) {
    DailyMissionHelper helper(*screen, model);
    // One draw at init() and one at the end of the countdown; the restarted helper must load the
    // saved set without a third.
    EXPECT_CALL(model, shuffleMissions()).Times(2);
    EXPECT_CALL(*screen, onNewDailyMissions()).Times(2);
    helper.init();
    EXPECT_EQ(helper.getDailyMissions(), (std::vector<std::string>{"mission1", "mission2", "mission3"}));
    EXPECT_EQ(data["DailyMissionNumber"], "3");

    missions["mission1"].counter = 2;
    // The size is read at each draw, so the change takes effect with the renewal and mission3
    // disappears.
    ON_CALL(model, getNumberOfMissionPerLevel()).WillByDefault(Return(2));
    post("dailyTasksButton.finishCounting");
    EXPECT_EQ(helper.getNumberOfMissions(), 2);
    EXPECT_EQ(missions["mission1"].counter, 0) << "drawn anew";
    EXPECT_EQ(missions.count("mission3"), 0u) << "the old set is deleted";
    EXPECT_EQ(data["DailyMissionNumber"], "2");

    DailyMissionHelper restarted(*screen, model);
    restarted.init();
    EXPECT_EQ(restarted.getNumberOfMissions(), 2) << "the set comes back after a restart";
}

TEST_F(DailyMissionHelperTest, WithoutTheButtonToolNoSetIsDrawnAndTheButtonIsTold) {
    ON_CALL(model, getToolCount("dailyTasksButton")).WillByDefault(Return(0));
    DailyMissionHelper helper(*screen, model);
    helper.init();
    post("dailyTasksButton.finishCounting");
    EXPECT_EQ(helper.getNumberOfMissions(), 0);
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"dailyTasksButton.updateState"});
    post("dailyTasksButton.enter");  // the global bars refreshed with no missions
    // An empty set does not count as completed, while its award counts as collected.
    EXPECT_FALSE(helper.checkDailyMissionCompleted());
    EXPECT_TRUE(helper.isAwardCollected());
}

TEST_F(DailyMissionHelperTest, TheButtonStateFollowsCompletionAndTheAward) {
    struct Case {
        int done;
        bool collected;
        bool dialogOpen;
        std::vector<std::string> posts;
    };
    // Completed missions carry over from row to row, so the number done must not go down. Rows two
    // and three differ only in the open dialog, which keeps "DailyMission.dialog" from being
    // posted again.
    const Case cases[] = {
        {1, false, false, {"DailyMissionStartState"}},
        {3, false, false, {"DailyMissionAwardNotCollected", "DailyMission.dialog"}},
        {3, false, true, {"DailyMissionAwardNotCollected"}},
        {3, true, false, {"dailyTasksButton.updateState", "DailyMissionAwardCollected"}},
    };
    for (const Case& c : cases) {
        DailyMissionHelper helper(*screen, model);
        threeMissions(helper, c.done);
        awardCollected = c.collected;
        helper.setDialogOpen(c.dialogOpen);
        // Drops the posts made while the set was prepared, leaving those of updateIcon().
        recorder.clear();
        helper.updateIcon();
        helper.updateIcon();  // each state goes out once
        EXPECT_EQ(recorder.names(), c.posts) << c.done << " done, collected " << c.collected;
    }
}

TEST_F(DailyMissionHelperTest, TheAwardIsPaidOnceByItsPressNotAgainWhenTheButtonEnters) {
    DailyMissionHelper helper(*screen, model);
    threeMissions(helper, 2);
    helper.rewardMissionPressed(nullptr, 1);
    EXPECT_FALSE(awardCollected) << "not all missions are done";
    wait(0.3);

    missions["mission3"].counter = 2;
    // The press passes 2, which reaches the analytics, but the tool is consumed just once.
    // Times(1) also covers the later press and the button entries.
    EXPECT_CALL(model, consumeTool("dailyTasksButton", ConsumeNeedImmediateXpDeferred, 1)).Times(1);
    EXPECT_CALL(*screen, logBonusCollectedAnalytics(2, "Gift", true, true, "MissionCompleted")).Times(1);
    helper.rewardMissionPressed(nullptr, 2);
    EXPECT_TRUE(awardCollected);
    EXPECT_EQ(helper.getIconState(), DailyMissionHelper::kIconAwardCollected);
    wait(0.3);
    helper.rewardMissionPressed(nullptr, 1);
    for (int entry = 0; entry < 3; ++entry) post("dailyTasksButton.enter");
    // The paying press and the three entries make four; the repeated press adds none.
    EXPECT_EQ(recorder.count("DailyMissionAwardCollected"), 4u)
        << "the state is shown again, the award not paid";
}

TEST_F(DailyMissionHelperTest, CompletingTheLastMissionAnnouncesTheAwardAfterTheBars) {
    DailyMissionHelper helper(*screen, model);
    for (const char* id : {"mission1", "mission2", "mission3"}) addCard(id);
    threeMissions(helper, 2);
    // Marks these two completions as already handled, so only mission3 is announced.
    for (const char* id : {"mission1", "mission2"}) missions[id].performed = true;
    recorder.listen("MissionTaskCompleted");
    recorder.listen("DailyMissionWithoutAd");
    recorder.listen("logComplexAnalyticsEvent");
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    // Each update adds 1 to mission3, which the second one brings to its target of 2.
    post("missionUpdate", HelperPosts::dictionary({{"type", "Consume"}, {"toolId", "bottle"}}));
    post("missionUpdate", HelperPosts::dictionary({{"type", "Consume"}, {"toolId", "bottle"}}));
    EXPECT_EQ(missions["mission3"].counter, 2);
    EXPECT_EQ(recorder.count("MissionTaskCompleted"), 1u);
    // The bars wait 0.5 seconds and then move for 1, so the award is due after 1.5. The checks at
    // 1.4 and 1.5 enclose that.
    wait(1.4);
    EXPECT_EQ(recorder.count("DailyMissionWithoutAd"), 0u) << "the global share moves from 0 to 100 % in 1 s";
    EXPECT_EQ(recorder.count("DailyMissionAwardNotCollected"), 0u);
    wait(0.1);
    EXPECT_EQ(recorder.count("DailyMissionWithoutAd"), 1u);
    EXPECT_EQ(recorder.count("DailyMissionAwardNotCollected"), 1u);
    EXPECT_EQ(recorder.count("DailyMission.dialog"), 1u);
}

TEST_F(DailyMissionHelperTest, TheAwardCheckWaitsOnTheFirstMissionsCard) {
    recorder.listen("DailyMissionWithoutAd");
    for (const char* id : {"mission1", "mission2", "mission3"}) addCard(id);
    DailyMissionHelper helper(*screen, model);
    threeMissions(helper, 3);
    // The card is taken out of the scene and put back later, so it must outlive its removal.
    engine::Node* first = keep(cards["mission1"]);
    helper.updateFinishState();
    first->removeFromParent();
    wait(1.6);
    EXPECT_EQ(recorder.count("DailyMissionWithoutAd"), 0u) << "the card left with its dialog";

    screen->getView()->addChild(first);
    helper.updateFinishState();
    {
        DailyMissionHelper gone(*screen, model);
        gone.init();
        gone.updateFinishState();
    }
    wait(1.6);
    EXPECT_EQ(recorder.count("DailyMissionWithoutAd"), 1u) << "one check, none for the helper that is gone";
}

TEST_F(DailyMissionHelperTest, AGlobalBarAnimatesFromTheShownToTheCurrentShareHalfASecondLater) {
    DailyMissionHelper helper(*screen, model);
    threeMissions(helper, 2);
    KZProgressBar* global = barOf(addCard("global"));
    std::vector<engine::Node*> holders{global->getParent()};
    ON_CALL(*screen, getItemNodesById("globalMission", "mission")).WillByDefault(Return(holders));
    helper.updateGlobalProgressBar();
    EXPECT_FLOAT_EQ(global->getDisplayedPercentage(), 0);
    wait(0.5);
    EXPECT_NEAR(global->getDisplayedPercentage(), 0, 0.01);
    wait(0.3);
    // Two of three missions are 66.667 %, and at 100 % a second the move takes 0.667 seconds.
    // After the 0.5 second wait and 0.3 of movement the bar stands near 30 %.
    EXPECT_NEAR(global->getDisplayedPercentage(), 66.667f * 0.3f / 0.667f, 1.0);
    wait(0.4);
    EXPECT_NEAR(global->getDisplayedPercentage(), 66.667f, 0.01);
    EXPECT_EQ(missions["globalMission"].shown, 2) << "the next animation starts from here";
}

TEST_F(DailyMissionHelperTest, ACardBarWithoutChangeFinishesAtOnceWithoutTheSound) {
    DailyMissionHelper helper(*screen, model);
    threeMissions(helper, 1);
    engine::Node* card = addCard("mission1");
    auto* finish = KZNode::create();
    setText(finish, "onmissionProgressFinish", "");
    auto* sound = KZNode::create();
    setText(sound, "onmissionCompletedSound", "");
    card->addChild(finish);
    card->addChild(sound);
    recorder.listen("missionProgressFinish");
    recorder.listen("missionCompletedSound");
    // Shown and current progress are equal, so there is nothing to animate and no completion to
    // sound.
    missions["mission1"].shown = 2;
    helper.updateSpecificProgressBar("mission1");
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"missionProgressFinish"});
    EXPECT_EQ(recorder.posts()[0].value("notificationId"), "missionProgressFinish");

    recorder.clear();
    missions["mission1"].shown = 1;
    helper.updateSpecificProgressBar("mission1");
    // From 1 of 2 to 2 of 2 is half the bar: 0.5 seconds of waiting and 0.5 of movement end at
    // 1.0, between the checks at 0.9 and 1.1.
    wait(0.9);
    EXPECT_TRUE(recorder.posts().empty());
    wait(0.2);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"missionProgressFinish", "missionCompletedSound"}));
}

TEST_F(DailyMissionHelperTest, APaidSkipMarksTheNextCompletionAsSkipped) {
    DailyMissionHelper helper(*screen, model);
    threeMissions(helper, 0);
    engine::Node* card = addCard("mission1");
    recorder.listen("logComplexAnalyticsEvent");
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    ON_CALL(model, getCurrencyAmount("Coins")).WillByDefault(Return(100));
    // Spending is a negative increase: the skip costs 30 of the 100 coins.
    EXPECT_CALL(*screen, increaseCurrency(-30, "Coins"));
    helper.skipMissionPressed(childWith(card, "menuHandler", "skipMissionPressed"));
    missions["mission2"].counter = 2;
    // The drawn missions are of type Consume, so this update advances none; it only makes the
    // helper notice the counter set by hand.
    post("missionUpdate", HelperPosts::dictionary({{"type", "Need"}}));
    std::vector<std::string> indications;
    for (const auto& p : recorder.posts()) {
        if (p.value("eventName") == "taskCompleted") indications.push_back(p.value("skipIndication"));
        if (p.value("eventName") == "skip") {
            EXPECT_EQ(p.value("spentVirtualCurrencyAmount"), "30");
        }
    }
    // The skip mark applies to one completion: mission1 uses it up, and mission2 is reported as
    // played.
    EXPECT_EQ(indications, (std::vector<std::string>{"true", "false"}));
}

}  // namespace
