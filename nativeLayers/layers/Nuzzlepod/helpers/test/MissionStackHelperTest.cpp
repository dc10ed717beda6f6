/*
 * Runs the mission stack helper against the fixture's records and cards. missionUpdate posts move
 * counters, report completion and recount inventory missions; direct calls fill a card's labels,
 * skip a mission, pay its reward and update the stack bars. The helper hears posts while it lives,
 * so a test creates it before the first update. Results are read from the records, the recorder
 * and the expectations on the screen and model.
 */
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/HelperPosts.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/MissionStackHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/MissionFixture.h"

namespace {

using featuretest::MissionTest;
using ::testing::_;
using ::testing::Return;

class MissionStackHelperTest : public MissionTest {
protected:
    // Sends one game event with its values as strings, times included. Scene and category default
    // to "kitchen" and "food", which the filter cases rely on.
    static void update(const std::string& type, const std::string& tool, const std::string& times,
                       const std::string& scene = "kitchen", const std::string& category = "food") {
        post("missionUpdate", HelperPosts::dictionary({{"type", type},
                                                       {"toolId", tool},
                                                       {"scene", scene},
                                                       {"category", category},
                                                       {"times", times}}));
    }
};

TEST_F(MissionStackHelperTest, EventsAdvanceTheMissionsTheyMatchUpToTheTarget) {
    struct Case {
        const char* name;
        Mission mission;
        const char* type;
        const char* tool;
        const char* times;
        const char* scene;
        int counter;
    };
    auto mission = [](const char* type, const char* tool, int counter, const char* scene = "",
                      const char* category = "") {
        Mission m;
        m.type = type;
        m.tool = tool;
        m.scene = scene;
        m.category = category;
        m.counter = counter;
        // Currency amounts are larger than event counts; with a target of 100 the case 10 + 50 =
        // 60 stays below the cap.
        m.target = type == std::string("Currency") ? 100 : 5;
        return m;
    };
    // An empty tool, scene or category in the mission matches whatever the event brings. Events
    // add up to the target, so 1 + 7 gives 5, while a mini-game keeps the better of the old and
    // new result: 1 and 3 give 3, 4 and 3 give 4. "Wipe" counts for nothing even though the
    // mission names no tool.
    const Case cases[] = {
        {"missing times counts 1", mission("Purchase", "bottle", 0), "Purchase", "bottle", "", "kitchen", 1},
        {"times 0 counts 1", mission("Purchase", "bottle", 0), "Purchase", "bottle", "0", "kitchen", 1},
        {"times 1", mission("Consume", "", 1), "Consume", "spoon", "1", "kitchen", 2},
        {"times 7 capped", mission("Need", "", 1), "Need", "bottle", "7", "kitchen", 5},
        {"other tool", mission("Purchase", "bottle", 0), "Purchase", "spoon", "3", "kitchen", 0},
        {"other type", mission("Purchase", "", 0), "Consume", "bottle", "3", "kitchen", 0},
        {"scene filter", mission("Need", "", 0, "bathroom"), "Need", "soap", "1", "kitchen", 0},
        {"scene match", mission("Need", "", 0, "kitchen"), "Need", "soap", "1", "kitchen", 1},
        {"category filter", mission("Consume", "", 0, "", "toys"), "Consume", "soap", "1", "kitchen", 0},
        {"best mini-game result", mission("Minigame", "", 1), "Minigame", "", "3", "kitchen", 3},
        {"worse mini-game result", mission("Minigame", "", 4), "Minigame", "", "3", "kitchen", 4},
        {"coins", mission("Currency", "", 10), "Currency", "Coins", "50", "kitchen", 60},
        {"currency of a tool", mission("Currency", "", 10), "Currency", "bottle", "50", "kitchen", 10},
        {"wipe ignored", mission("Purchase", "", 0), "Purchase", "Wipe", "1", "kitchen", 0},
    };
    for (const Case& c : cases) {
        // A new helper for each case, gone before the next, so one event is not counted by two of
        // them.
        MissionStackHelper helper(*screen, model);
        missions.clear();
        missions["mission1"] = c.mission;
        update(c.type, c.tool, c.times, c.scene);
        EXPECT_EQ(missions["mission1"].counter, c.counter) << c.name;
    }
}

TEST_F(MissionStackHelperTest, CompletionIsReportedForFilteredMissionsButNotForAWipe) {
    MissionStackHelper helper(*screen, model);
    KZS::testing::NotificationRecorder recorder{"missionCompleted"};
    missions["mission1"].type = "Purchase";
    missions["mission1"].counter = 4;
    // At 4 of 5 a counted event would complete the mission, so silence here shows that the wipe
    // was not counted.
    update("Purchase", "Wipe", "1");
    EXPECT_EQ(recorder.count("missionCompleted"), 0u);
    update("Purchase", "bottle", "1");
    EXPECT_EQ(recorder.count("missionCompleted"), 1u);
}

TEST_F(MissionStackHelperTest, AnEventNoMissionCountsReCountsTheInventoryOnce) {
    MissionStackHelper helper(*screen, model);
    KZS::testing::NotificationRecorder recorder{"missionCompleted"};
    for (const char* id : {"mission1", "mission2", "mission3"})
        missions[id].type = "Consume", missions[id].counter = 0;
    // References into a std::map survive later insertions, so coins stays valid while the helper
    // works on other ids.
    Mission& coins = missions["mission2"];
    coins.type = "Inventory";
    coins.tool = "Coins";
    coins.target = 500;
    // WillOnce allows a single call, so a recount for each of the three filled slots would fail
    // the test.
    EXPECT_CALL(model, getCurrencyAmount("Coins")).WillOnce(Return(120));
    update("Influence", "", "1");
    EXPECT_EQ(coins.counter, 120);

    EXPECT_CALL(model, getCurrencyAmount("Coins")).WillOnce(Return(800));
    update("Inventory", "", "1");
    EXPECT_EQ(coins.counter, 500) << "capped at the target";
    EXPECT_EQ(recorder.count("missionCompleted"), 1u);
}

TEST_F(MissionStackHelperTest, CardLabelsShowRewardSkipPriceAndProgress) {
    MissionStackHelper helper(*screen, model);
    engine::Node* card = addCard("mission1");
    KZS::testing::NotificationRecorder recorder{"mission1Progress", "mission1Completed"};
    struct Case {
        const char* rewardType;
        int reward;
        const char* skipType;
        int skip;
        bool adReady;
        int counter;
        const char* rewardLabel;
        const char* skipLabel;
        bool iconShown;
        const char* progress;
    };
    // Coins are marked with $ and gems with #; an unknown reward type is shown as coins. A skip by
    // video shows the icon and no price while an ad is ready, and falls back to a price in gems
    // when none is.
    const Case cases[] = {
        {"Coins", 1500, "Coins", 30, true, 2, "1,500$", "30$", false, "2 / 5"},
        {"Gems", 5, "Gems", 2, false, 0, "5#", "2#", false, "0 / 5"},
        {"Gift", 1, "RV", 3, true, 5, "Gift", "", true, "5 / 5"},
        {"Other", 0, "RV", 3, false, 1, "0$", "3#", false, "1 / 5"},
    };
    for (const Case& c : cases) {
        recorder.clear();
        Mission& m = missions["mission1"];
        m.rewardType = c.rewardType;
        m.reward = c.reward;
        m.skipType = c.skipType;
        m.skip = c.skip;
        m.counter = c.counter;
        m.text = "Feed the pet";
        ON_CALL(*screen, isRewardedAdReady()).WillByDefault(Return(c.adReady));
        helper.updateSpecificMissionState("mission1");
        // Stops here when nothing was posted, before posts()[0] is read.
        ASSERT_GE(recorder.posts().size(), 1u);
        const auto& labels = recorder.posts()[0];
        EXPECT_EQ(labels.value("rewardLabel"), c.rewardLabel);
        EXPECT_EQ(labels.value("skipLabel"), c.skipLabel) << c.skipType;
        EXPECT_EQ(labels.value("progressLabel"), c.progress);
        EXPECT_EQ(labels.value("textLabel"), "Feed the pet");
        EXPECT_EQ(childWith(card, "icon", "RV")->isVisible(), c.iconShown);
        EXPECT_EQ(recorder.count("mission1Completed"), c.counter >= 5 ? 1u : 0u);
    }
    EXPECT_FALSE(childWith(card, "menuHandler", "gotoScenePressed")->isVisible()) << "no room to go to";
}

TEST_F(MissionStackHelperTest, SkipsPayInTheirCurrencyOpenTheStoreWhenShortOrWaitForAVideo) {
    MissionStackHelper helper(*screen, model);
    engine::Node* card = addCard("mission1");
    engine::Node* button = childWith(card, "menuHandler", "skipMissionPressed");
    Mission& m = missions["mission1"];
    m.counter = 1;
    ON_CALL(model, getCurrencyAmount("Coins")).WillByDefault(Return(20));
    // Price 30 against a balance of 20: the store opens and the mission stays at 1.
    EXPECT_CALL(*screen, launchInAppDialog(button, "Coins"));
    helper.skipMissionPressed(button);
    EXPECT_EQ(m.counter, 1);

    ON_CALL(model, getCurrencyAmount("Coins")).WillByDefault(Return(30));
    // A balance equal to the price is enough. EXPECT_CALL without Times means exactly one call
    // here, so paying again at the press on the completed mission would fail.
    EXPECT_CALL(*screen, increaseCurrency(-30, "Coins"));
    helper.skipMissionPressed(button);
    EXPECT_EQ(m.counter, 5);
    helper.skipMissionPressed(button);  // completed: nothing more

    m.counter = 0;
    m.skipType = "RV";
    ON_CALL(*screen, isRewardedAdReady()).WillByDefault(Return(true));
    EXPECT_CALL(*screen, playMissionRewardedAd());
    helper.skipMissionPressed(button);
    EXPECT_EQ(m.counter, 0) << "waits for the video";
    // The call carries no mission id, so the helper must remember the slot whose button started
    // the video.
    helper.onSkipMissionWithRV();
    EXPECT_EQ(m.counter, 5);

    m.counter = 0;
    m.skipType = "Unskippable";
    EXPECT_CALL(*screen, increaseCurrency(-30, "Coins"));
    helper.skipMissionPressed(button);
    EXPECT_EQ(m.counter, 5) << "a mission without a skip button is still skipped for coins";
}

TEST_F(MissionStackHelperTest, ARewardIsPaidOncePerPressLockAndANewMissionIsDrawn) {
    MissionStackHelper helper(*screen, model);
    engine::Node* card = addCard("mission1");
    KZS::testing::NotificationRecorder recorder{"missionCoins", "missionGems"};
    missions["mission1"].counter = 5;
    // Set before the press, because the new mission is drawn within rewardMissionPressed.
    drawn.type = "Consume";
    drawn.target = 8;
    EXPECT_CALL(model, generateCurrency("gift", 50, ConsumeDeferred, "Coins")).Times(1);
    EXPECT_CALL(*screen, animateMissions("mission1")).Times(2);  // the coins here, the gift below
    helper.rewardMissionPressed(card);
    helper.rewardMissionPressed(card);  // within the lock
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"missionCoins"});
    // Looked up anew: the slot was filled with another mission, and a reference from before the
    // press could point at an erased record.
    EXPECT_EQ(missions["mission1"].target, 8) << "a new mission in the slot";
    EXPECT_EQ(missions["mission1"].counter, 0);

    wait(0.3);
    // From here on paying currency is an error, since this newer expectation takes precedence over
    // the one above. A gift goes through grantGift instead.
    EXPECT_CALL(model, generateCurrency).Times(0);
    // Grants nothing but still takes the lock, which is why the next press has no effect although
    // the mission is complete by then.
    helper.rewardMissionPressed(card);  // not completed
    missions["mission1"].counter = 8;
    missions["mission1"].rewardType = "Gift";
    helper.rewardMissionPressed(card);
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"missionCoins"}) << "still locked";
    wait(0.3);
    EXPECT_CALL(*screen, grantGift(card));
    helper.rewardMissionPressed(card);
}

TEST_F(MissionStackHelperTest, StackBarsShowProgressAndAZeroTargetReadsDone) {
    MissionStackHelper helper(*screen, model);
    engine::Node* card = addCard("mission1");
    // 2 of 5 gives 40 percent. A target of 0 cannot be divided by and is shown as 100.
    missions["mission1"].counter = 2;
    helper.updateMissionsProgress();
    EXPECT_FLOAT_EQ(barOf(card, "mission1")->getPercentage(), 40);
    missions["mission1"].target = 0;
    missions["mission1"].counter = 0;
    helper.updateMissionsProgress();
    EXPECT_FLOAT_EQ(barOf(card, "mission1")->getPercentage(), 100);
}

}  // namespace
