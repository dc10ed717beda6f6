/*
 * Checks the path of a rewarded video from the button press to the payout. A press leads to the
 * video after a short delay; the tests then post its outcome and its close, and read what the
 * model was asked to pay. Coins reach the model either in chunks or as one increase, and the
 * fixture logs the two apart. A prize still owed is kept in RVClient and paid when a scene is next
 * shown, so several tests show a second scene. The ads service is shared, so it is reset around
 * each test.
 */
#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/base/String.h"
#include "kzs/NotificationCenter.h"
#include "kzs/services/RewardedAdsService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RVClient.h"
#include "nativeLayers/layers/Nuzzlepod/testing/PetSceneTest.h"

namespace {

using scenetest::PetSceneTest;
using scenetest::TestEdition;
using ::testing::_;
using ::testing::Invoke;
using ::testing::Return;
using Recorder = KZS::testing::NotificationRecorder;

// Plays the part of the ads side: the tests report a video's outcome and close through this.
void post(const std::string& name) {
    KZS::NotificationCenter::sharedNotificationCenter()->post(name, {}, nullptr);
}

class NuzzlepodViewControllerVideosTest : public PetSceneTest {
protected:
    void SetUp() override {
        PetSceneTest::SetUp();
        ads()->reset();
        ads()->setReady(1);
        ON_CALL(model, getAdReward()).WillByDefault(Return(15));
        // Matches coins from this one source only, so gems never end up in the chunks.
        ON_CALL(model, generateCurrency("RewardedAds", _, _, "Coins"))
            .WillByDefault(Invoke([this](const std::string&, int amount, ConsumeMode, const std::string&) {
                chunks.push_back(amount);
                return true;
            }));
        // The other way coins are paid, in one sum. Keeping it apart from the chunks lets a test
        // tell which way was used.
        ON_CALL(model, increaseCurrency(_, "Coins"))
            .WillByDefault(Invoke([this](int amount, const std::string&) { increased += amount; }));
    }
    void TearDown() override {
        ads()->reset();
        PetSceneTest::TearDown();
    }

    static RewardedAdsService* ads() { return RewardedAdsService::instance(); }

    TestEdition* videoScene() {
        TestEdition* scene = showScene();
        scene->videoReady = true;
        scene->currencyAvailable = true;
        return scene;
    }

    // A layout node with one text property.
    KZSubLayer* nodeWith(const std::string& property, const std::string& value) {
        KZSubLayer* node = keep(KZSubLayer::create());
        node->setProperty(property, engine::String::create(value));
        return node;
    }

    // The press of a video button, then the video's outcome and close.
    void watch(TestEdition* scene, const std::string& uniqueId, bool rewarded) {
        scene->showRewardedAdPressed(nodeWith("uniqueId", uniqueId));
        // The video is shown a moment after the press, so the outcome must not be posted earlier.
        // Nothing waits after the two posts, so a payout read after this helper was made while
        // they were handled.
        wait(0.5);
        post(rewarded ? "rewardedAdShowSuccess" : "rewardedAdShowFail");
        post("rewardedAdDidShowNew");
    }

    // Adds up both ways of paying, for tests where only the total matters.
    int paid() const {
        int total = increased;
        for (int chunk : chunks) total += chunk;
        return total;
    }

    std::vector<int> chunks;
    int increased = 0;
};

TEST_F(NuzzlepodViewControllerVideosTest, ADailyBonusVideoPaysTwiceTheBonusAndShowsTheDaysGemsBelow) {
    ON_CALL(model, getDailyBonusDay()).WillByDefault(Return(3));
    ON_CALL(model, getBonusForDay(3, "Coins")).WillByDefault(Return(20));
    ON_CALL(model, getBonusForDay(3, "Gems")).WillByDefault(Return(2));
    TestEdition* scene = videoScene();
    Recorder labels{"Award.rewardClaimed"};
    watch(scene, "showRewardedAdDailyBonus", true);
    EXPECT_EQ(ads()->showCount(), 1);
    // The bonus of 20 doubles to 40. A tenth of that is 4, below the least chunk of 5, so eight
    // chunks of 5 arrive.
    EXPECT_EQ(chunks, (std::vector<int>{5, 5, 5, 5, 5, 5, 5, 5}));
    ASSERT_EQ(labels.posts().size(), 1u);
    // The coins in the label are doubled but the gems are not: 2 stays 2.
    EXPECT_EQ(labels.posts()[0].value("reward"), "40$\n2#");
    EXPECT_EQ(RVClient::getRvPrize(), 0);
}

TEST_F(NuzzlepodViewControllerVideosTest, TheFreeCoinsVideoPaysTheAdRewardOnlyWhenWatched) {
    TestEdition* scene = videoScene();
    Recorder labels{"Award.rewardClaimed"};
    watch(scene, "playgroundButton", false);
    EXPECT_EQ(paid(), 0);
    EXPECT_TRUE(labels.posts().empty());
    watch(scene, "playgroundButton", true);
    // Being 15 and not 30, the sum also shows that the failed video before it left nothing to be
    // paid later.
    EXPECT_EQ(increased, 15) << "paid at once, not as influences";
    EXPECT_TRUE(chunks.empty());
    ASSERT_EQ(labels.posts().size(), 1u);
    EXPECT_EQ(labels.posts()[0].value("reward"), "15$");
}

TEST_F(NuzzlepodViewControllerVideosTest, AFailedDoublePrizeVideoLeavesItsPrizeForTheNextEntry) {
    ON_CALL(model, getDailyTasksReward("Coins")).WillByDefault(Return(30));
    ON_CALL(model, getDailyTasksReward("Gems")).WillByDefault(Return(2));
    TestEdition* scene = videoScene();
    // The order matters: gMock tries the newest expectation first, so the gems call meets the
    // strict one below and other calls fall back to this one. Without it they would fail as
    // unexpected. The fixture's default actions still run, so the chunks are still logged.
    EXPECT_CALL(model, generateCurrency(_, _, _, _)).Times(::testing::AnyNumber());
    EXPECT_CALL(model, generateCurrency("dailyTasksGems", 2, _, "Gems")).Times(1);
    watch(scene, "showRewardedAdDailyTasks", false);
    EXPECT_EQ(paid(), 0);
    // Twice the 30 coins, still owed after the failure.
    EXPECT_EQ(RVClient::getRvPrize(), 60);
    showScene();
    EXPECT_EQ(paid(), 60);
    EXPECT_EQ(RVClient::getRvPrize(), 0);
}

TEST_F(NuzzlepodViewControllerVideosTest, AVideoCutShortByTheProcessEndPaysWhatWasOwedOnceOnTheNextEntry) {
    ON_CALL(model, getDailyTasksReward("Coins")).WillByDefault(Return(30));
    TestEdition* scene = videoScene();
    scene->showRewardedAdPressed(nodeWith("uniqueId", "showRewardedAdDailyTasks"));
    wait(0.5);
    ASSERT_EQ(ads()->showCount(), 1);
    engine::Director::getInstance()->reset();  // the process ends during the video
    // Whatever was not saved before the reset is lost here, so the prize must have been stored by
    // the time the video was shown.
    reloadUserData();
    EXPECT_EQ(paid(), 0);

    showScene();
    EXPECT_EQ(paid(), 60) << "the prize saved when the video started";
    showScene();
    EXPECT_EQ(paid(), 60) << "paid once";

    engine::Director::getInstance()->reset();
    // Only the chunks are cleared, not the single increases, so the total of 15 below also relies
    // on the earlier 60 having come in chunks.
    chunks.clear();
    scene = videoScene();
    scene->showRewardedAdPressed(nodeWith("uniqueId", "playgroundButton"));
    wait(0.5);
    engine::Director::getInstance()->reset();
    reloadUserData();
    showScene();
    EXPECT_EQ(paid(), 15) << "the free video's prize as well";
}

TEST_F(NuzzlepodViewControllerVideosTest, CoinsPaidAsInfluencesArriveInChunksOfATenthAndAtLeastFive) {
    // The chunk is the amount divided by ten, rounded down, but at least 5, and the last one
    // carries the rest. So 7 gives 5 and 2, while 125 gives ten chunks of 12 and then 5.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {7, {5, 2}},
        {30, {5, 5, 5, 5, 5, 5}},
        {120, std::vector<int>(10, 12)},
        {125, {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 5}},
    };
    TestEdition* scene = videoScene();
    for (const auto& [amount, expected] : cases) {
        chunks.clear();
        scene->grantRVPrize(amount, true, true);
        EXPECT_EQ(chunks, expected) << amount;
    }
    Recorder boxes{"doublePlimboBox"};
    chunks.clear();
    // Neither amount pays anything, and the two calls together bring one box, not two.
    scene->grantRVPrize(-1, true, true);
    scene->grantRVPrize(0, true, true);
    EXPECT_EQ(boxes.posts().size(), 1u);
    EXPECT_TRUE(chunks.empty());
}

TEST_F(NuzzlepodViewControllerVideosTest, WithNoVideoReadyTheButtonOnlyRefreshesTheVideoButtons) {
    // Uses the plain scene, because videoScene would mark a video as ready.
    TestEdition* scene = showScene();
    engine::Node* holder = scene->getOutlet("_rewardedAdsButton");
    ASSERT_NE(holder, nullptr);
    // The two children differ by their toolId, and one of them is visible at a time, depending on
    // whether a video can be shown.
    KZSubLayer* show = nodeWith("toolId", "showRewardedAd");
    KZSubLayer* soon = nodeWith("toolId", "comingSoon");
    holder->addChild(show);
    holder->addChild(soon);
    scene->getOutlet("_dialogs")->addChild(nodeWith("name", "market"));
    Recorder posts{"marketWithAd", "marketWithoutAd", "updateRewardedAdsLabel"};

    scene->showRewardedAdPressed(nodeWith("uniqueId", "playgroundButton"));
    wait(0.5);
    EXPECT_EQ(ads()->showCount(), 0);
    EXPECT_FALSE(show->isVisible());
    EXPECT_TRUE(soon->isVisible());
    // The market's notification is the second of the two, so the order of the posts is part of the
    // check.
    ASSERT_EQ(posts.posts().size(), 2u);
    EXPECT_EQ(posts.posts()[1].name, "marketWithoutAd");

    scene->updateRewardedAdsButton(true);
    EXPECT_TRUE(show->isVisible());
    EXPECT_FALSE(soon->isVisible());
    EXPECT_EQ(posts.posts().back().name, "marketWithAd");
}

TEST_F(NuzzlepodViewControllerVideosTest, AToolVideoGrantsTheToolHalfASecondAfterASuccessfulVideo) {
    TestEdition* scene = videoScene();
    Recorder rewarded{"ball.rewarded"};
    // Counts over both attempts, so a grant after the failed video would break it as surely as a
    // missing one after the success.
    EXPECT_CALL(model, obtainTool("ball", 0)).Times(1);
    scene->playToolRewardedAd("ball");
    wait(0.5);
    post("rewardedAdShowFail");
    post("rewardedAdDidShowNew");
    // Twice the grant's delay, so a late grant after the failure would show up.
    wait(1.0);
    EXPECT_TRUE(rewarded.posts().empty());

    scene->playToolRewardedAd("ball");
    wait(0.5);
    post("rewardedAdShowSuccess");
    post("rewardedAdDidShowNew");
    EXPECT_TRUE(rewarded.posts().empty());
    // Set up after the close, so it catches just the reports that come with the delayed grant.
    Recorder reports{"missionUpdate", "logAnalyticsEvent"};
    wait(0.5);
    EXPECT_EQ(rewarded.posts().size(), 1u);
    // The tool counts as bought, for the missions and the analytics.
    bool bought = false, clicked = false;
    // Searches the reports instead of relying on their number or order.
    for (const auto& report : reports.posts()) {
        bought = bought || (report.name == "missionUpdate" && report.value("type") == "Purchase" &&
                            report.value("toolId") == "ball");
        clicked = clicked || (report.value("eventName") == "Market_Item_Clicked - Buy" &&
                              report.value("Tool_ID") == "ball");
    }
    EXPECT_TRUE(bought);
    EXPECT_TRUE(clicked);
}

TEST_F(NuzzlepodViewControllerVideosTest, TheClickSourceIsTheButtonsUniqueIdAndUnknownWithoutOne) {
    TestEdition* scene = videoScene();
    const std::pair<KZSubLayer*, const char*> cases[] = {
        {nodeWith("uniqueId", "playgroundButton"), "playgroundButton"},
        {nodeWith("uniqueId", ""), ""},
        {nodeWith("toolId", "showRewardedAd"), "Unknown"},
    };
    for (const auto& [button, source] : cases) {
        // A fresh recorder for each press keeps the count at 1. There is no wait, so the click is
        // reported within the press itself.
        Recorder clicks{"logAnalyticsEvent"};
        scene->showRewardedAdPressed(button);
        ASSERT_EQ(clicks.posts().size(), 1u) << source;
        EXPECT_EQ(clicks.posts()[0].value("eventName"), "Rewarded_Ads_Button_Clicked");
        EXPECT_EQ(clicks.posts()[0].value("Location_Name"), source);
    }
}

TEST_F(NuzzlepodViewControllerVideosTest, TheTestersVideoDialogHoldsTheScenesActionsOnly) {
    TestEdition* scene = showScene();
    engine::Node* moving = engine::Node::create();
    scene->getOutlet("_foreground")->addChild(moving);
    // Unpaused, half a second would carry the node about half of its 100 units, so a position of 0
    // shows a real hold.
    moving->runAction(engine::MoveBy::create(1.0f, engine::Vec2(100, 0)));
    int ticks = 0;
    moving->schedule([&ticks](float) { ++ticks; }, 0.1f, "tick");
    post("debugRVPause");
    wait(0.5);
    EXPECT_EQ(moving->getPositionX(), 0) << "its action holds";
    // About five ticks fit into half a second; asking for four leaves room for rounding.
    EXPECT_GE(ticks, 4) << "its timer goes on";
    post("debugRVResume");
    wait(0.5);
    EXPECT_GT(moving->getPositionX(), 0);
    // The timer writes to a local variable by reference, so it must stop before the test returns.
    moving->unschedule("tick");
}

}  // namespace
