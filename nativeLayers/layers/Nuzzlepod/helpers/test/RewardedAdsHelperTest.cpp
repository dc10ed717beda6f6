/*
 * These tests play the part of the video service: they start a rewarded video and then post its
 * reward, failure and close notifications by hand. A scene's video creates a reward client of one
 * kind, and the screen mock writes what that client reports into the calls list. Layout nodes may
 * also ask for videos through notifications and record what they hear themselves. The prize
 * waiting to be granted is static and saved, so several tests reload the user data to see what
 * would survive the end of the process. Tester mode and analytics are covered last.
 */
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/nodes/Node.h"
#include "kzs/UserDataService.h"
#include "kzs/services/RewardedAdsService.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RVClient.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/RewardedAdsHelper.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/test/HelperScreen.h"
#include "nodes/IRVNodeClient.h"

namespace {

using helpertest::HelperTest;
using KZS::testing::NotificationRecorder;
using ::testing::_;
using ::testing::Invoke;
using ::testing::Return;

// A layout node that asks for videos itself, recording what it is told.
class RecordingNode : public engine::Node, public IRVNodeClient {
public:
    // Each callback appends one word to heard, so a test can check which events arrived, how often
    // and in what order.
    void onRewardedAdShouldReward() override { heard.push_back("reward"); }
    void onRewardedAdDidClose() override { heard.push_back("close"); }
    void onRewardedAdShouldNotReward() override { heard.push_back("noReward"); }
    void onRewardedAdIsReady() override { heard.push_back("ready"); }
    void onRewardedAdIsNotReady() override { heard.push_back("notReady"); }
    void onRewardedAdWillShow() override { heard.push_back("willShow"); }

    std::vector<std::string> heard;
};

// Starts each test with one video ready and the currency available. The screen's four result calls
// are turned into short texts, for example "prize 60 given doubled", so that a missing, repeated
// or misdirected result changes the list.
class RewardedAdsHelperTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        ads()->reset();
        ads()->setReady(1);
        ON_CALL(*screen, isCurrencyAvailable()).WillByDefault(Return(true));
        ON_CALL(*screen, grantRVPrize(_, _, _))
            .WillByDefault(Invoke([this](int prize, bool given, bool doubled) {
                calls.push_back("prize " + std::to_string(prize) + (given ? " given" : "") +
                                (doubled ? " doubled" : ""));
            }));
        ON_CALL(*screen, onPlayOnResult(_)).WillByDefault(Invoke([this](bool result) {
            calls.push_back(std::string("playOn ") + (result ? "yes" : "no"));
        }));
        ON_CALL(*screen, onMissionRVResult(_)).WillByDefault(Invoke([this](bool result) {
            calls.push_back(std::string("mission ") + (result ? "yes" : "no"));
        }));
        ON_CALL(*screen, onToolRVResult(_)).WillByDefault(Invoke([this](bool result) {
            calls.push_back(std::string("tool ") + (result ? "yes" : "no"));
        }));
        helper = std::make_unique<RewardedAdsHelper>(*screen, model);
    }
    void TearDown() override {
        // The helper was built on references to the screen and the model, so it is destroyed
        // before the base fixture takes them down.
        helper.reset();
        HelperTest::TearDown();
    }

    static RewardedAdsService* ads() { return RewardedAdsService::instance(); }
    // Node requests name their node under the key "toolObj" in the payload.
    static void postWithNode(const std::string& name, engine::Node* node) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(node, "toolObj");
        post(name, payload);
    }
    // Puts in place the debug menu asset and both user data flags, active and available, that the
    // tester test relies on.
    void enterTesterMode() {
        writeAsset("QuenlorDebugMenu.xml", "<debug/>");
        KZS::UserDataService::instance()->put("rvDebugActive", "true");
        KZS::UserDataService::instance()->put("rvDebugAvailable", "true");
    }

    std::unique_ptr<RewardedAdsHelper> helper;
    std::vector<std::string> calls;
};

TEST_F(RewardedAdsHelperTest, EachClientKindGetsItsOutcomeWhicheverOrderTheOutcomeAndTheCloseArriveIn) {
    struct Case {
        RVClientType type;
        std::vector<const char*> events;
        std::vector<std::string> expected;
        // The prize that stays saved after both events. It is 0 once granted and for the kinds
        // without a prize.
        int pendingAfter;
    };
    const char* success = "rewardedAdShowSuccess";
    const char* fail = "rewardedAdShowFail";
    const char* close = "rewardedAdDidShowNew";
    // Each kind is answered once, whichever event comes first. A failed prize reports nothing and
    // stays pending, doubled to 60 for the double kind. A failed play-on must be answered with
    // "no", since the screen is told either way, while mission and tool stay silent on failure.
    const Case cases[] = {
        {kRVFixedPrize, {success, close}, {"prize 30 given"}, 0},
        {kRVFixedPrize, {close, success}, {"prize 30 given"}, 0},
        {kRVFixedPrize, {fail, close}, {}, 30},
        {kRVFixedPrize, {close, fail}, {}, 30},
        {kRVDoublePrize, {success, close}, {"prize 60 given doubled"}, 0},
        {kRVDoublePrize, {close, success}, {"prize 60 given doubled"}, 0},
        {kRVDoublePrize, {close, fail}, {}, 60},
        {kRVDoublePrize, {fail, close}, {}, 60},
        {kRVPlayOn, {success, close}, {"playOn yes"}, 0},
        {kRVPlayOn, {close, success}, {"playOn yes"}, 0},
        {kRVPlayOn, {fail, close}, {"playOn no"}, 0},
        {kRVPlayOn, {close, fail}, {"playOn no"}, 0},
        {kRVMission, {success, close}, {"mission yes"}, 0},
        {kRVMission, {close, fail}, {}, 0},
        {kRVTool, {close, success}, {"tool yes"}, 0},
        {kRVTool, {fail, close}, {}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.type) + " " + test.events[0]);
        calls.clear();
        // Failed prize cases leave their amount pending, so it is cleared before the next case
        // checks its own.
        RVClient::resetRvPrize();
        helper->showRewardedAd(30, test.type);
        EXPECT_TRUE(helper->hasRVClient());
        for (const char* event : test.events) post(event);
        EXPECT_EQ(calls, test.expected);
        EXPECT_FALSE(helper->hasRVClient());
        EXPECT_EQ(RVClient::getRvPrize(), test.pendingAfter) << "what waits for the next scene entry";
    }
    // One show for each of the 16 cases proves that no client was left behind to block the next
    // request.
    EXPECT_EQ(ads()->showCount(), 16);
}

TEST_F(RewardedAdsHelperTest, AVideoStillOnScreenAtItsRewardIsClosedByItsCloseNotification) {
    // With the video still showing, the reward is granted at once but the client lives on until
    // the close arrives.
    ads()->setShowing(true);
    helper->showRewardedAd(30, kRVFixedPrize);
    post("rewardedAdShowSuccess");
    EXPECT_EQ(calls, std::vector<std::string>{"prize 30 given"});
    EXPECT_TRUE(helper->hasRVClient());
    post("rewardedAdDidShowNew");
    EXPECT_FALSE(helper->hasRVClient());
}

TEST_F(RewardedAdsHelperTest, APrizeIsSavedAsPendingWhenItsClientIsMadeAndOnlyItsGrantSettlesIt) {
    // The amount is saved when the client is made, before any outcome: 2 * 30 = 60 for the double
    // kind.
    helper->showRewardedAd(30, kRVDoublePrize);
    reloadUserData();
    EXPECT_EQ(RVClient::getRvPrize(), 60) << "twice the base, kept should the process end now";
    post("rewardedAdShowFail");
    post("rewardedAdDidShowNew");
    reloadUserData();
    EXPECT_EQ(RVClient::getRvPrize(), 60) << "a close without reward leaves it for the next scene entry";
    EXPECT_TRUE(calls.empty());

    // The new prize replaces the pending 60 instead of adding to it, so 25 is read back, not 85.
    helper->showRewardedAd(25, kRVFixedPrize);
    reloadUserData();
    EXPECT_EQ(RVClient::getRvPrize(), 25);
    // Granting clears the saved amount at once, before the close, so a process ending in between
    // would not pay it twice.
    post("rewardedAdShowSuccess");
    reloadUserData();
    EXPECT_EQ(RVClient::getRvPrize(), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"prize 25 given"});
    post("rewardedAdDidShowNew");
}

TEST_F(RewardedAdsHelperTest, NoVideoWhenNoneIsReadyAndNoSecondOneWhileOneIsUnderWay) {
    ads()->setReady(0);
    helper->showRewardedAd(30, kRVFixedPrize);
    EXPECT_FALSE(helper->hasRVClient());
    EXPECT_EQ(ads()->showCount(), 0);

    ads()->setReady(1);
    EXPECT_CALL(*screen, onRewardedAdTouchBlocker()).Times(1);
    helper->showRewardedAd(30, kRVFixedPrize);
    // The first client is still waiting, so this request starts no video and the play-on never
    // gets an answer. The touch blocker also goes up for the first video alone.
    helper->showRewardedAd(50, kRVPlayOn);
    EXPECT_EQ(ads()->showCount(), 1) << "the second video is refused, not shown for the first client";
    post("rewardedAdShowSuccess");
    post("rewardedAdDidShowNew");
    EXPECT_EQ(calls, std::vector<std::string>{"prize 30 given"});
    // The close notification has already ended the client, so this call runs with none present.
    helper->closeRVClient();
}

TEST_F(RewardedAdsHelperTest, NodeClientsHearReadinessAndTheOutcomeOfTheirOwnVideoOnly) {
    ads()->setReady(0);
    auto* node = keep(new RecordingNode());
    node->release();
    // Registering answers at once with the current readiness, so a node need not wait for the next
    // change.
    postWithNode("rewardedAdRegisterClient", node);
    EXPECT_EQ(node->heard, std::vector<std::string>{"notReady"});

    ads()->setReady(1);
    post("rewardedAdReady");
    postWithNode("rewardedAdShowExplicit", node);
    EXPECT_EQ(ads()->showCount(), 1);
    EXPECT_FALSE(helper->hasRVClient()) << "a node's video has no reward client";
    post("rewardedAdShowSuccess");  // the service itself announced the show ("willShow")
    post("rewardedAdDidShowNew");
    EXPECT_EQ(node->heard, (std::vector<std::string>{"notReady", "ready", "willShow", "reward", "close"}));
    // Reading the flag also clears it: it is true once after the video and false on the second
    // call.
    EXPECT_TRUE(helper->isRewardedAdsSeen());
    EXPECT_FALSE(helper->isRewardedAdsSeen());

    node->heard.clear();
    // The node is still registered here, yet it must not hear the outcome of a video that the
    // scene asked for.
    helper->showRewardedAd(30, kRVFixedPrize);
    post("rewardedAdShowSuccess");
    post("rewardedAdDidShowNew");
    EXPECT_EQ(node->heard, std::vector<std::string>{}) << "the scene's next video is not the node's";
    EXPECT_EQ(calls, std::vector<std::string>{"prize 30 given"});

    // After unregistering, the node no longer receives readiness changes either.
    postWithNode("rewardedAdUnregisterClient", node);
    post("rewardedAdNotReady");
    EXPECT_TRUE(node->heard.empty());
}

TEST_F(RewardedAdsHelperTest, ANodeGetsItsVideoAlsoWhileASceneVideoHasItsClient) {
    auto* node = keep(new RecordingNode());
    node->release();
    helper->showRewardedAd(30, kRVFixedPrize);
    // A waiting scene client blocks another scene video but not a node's, so the show count
    // reaches 2 and the client is kept. No outcome is posted, so the client is closed by hand.
    postWithNode("rewardedAdShowExplicit", node);
    EXPECT_EQ(ads()->showCount(), 2);
    EXPECT_TRUE(helper->hasRVClient());
    helper->closeRVClient();
}

TEST_F(RewardedAdsHelperTest, TesterAnswersCountOnlyInTesterMode) {
    NotificationRecorder recorder{"debugRVPause", "rvDebugDialog.dialog", "debugRVResume"};
    ads()->setShowing(true);
    helper->showRewardedAd(30, kRVFixedPrize);
    // Had this answer counted, the prize would have been granted; the real failure and close then
    // end the client without one.
    post("rvDebugSuccess");
    EXPECT_TRUE(calls.empty()) << "outside tester mode a tester answer is ignored";
    post("rewardedAdShowFail");
    post("rewardedAdDidShowNew");
    EXPECT_FALSE(helper->hasRVClient());

    enterTesterMode();
    // No video is ready, yet tester mode reports readiness and opens its dialog. The show count
    // stays at the 1 from the first part.
    ads()->setReady(0);
    helper->showRewardedAd(30, kRVFixedPrize);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"debugRVPause", "rvDebugDialog.dialog"}));
    EXPECT_EQ(ads()->showCount(), 1) << "the tester dialog stands in for the video";
    EXPECT_TRUE(helper->isRewardedAdsReady());
    // A tester answer both pays the prize and ends the client, with no close notification to
    // follow, and then resumes the game.
    post("rvDebugSuccess");
    EXPECT_EQ(calls, std::vector<std::string>{"prize 30 given"});
    EXPECT_EQ(recorder.names().back(), "debugRVResume");
    EXPECT_FALSE(helper->hasRVClient());
}

TEST_F(RewardedAdsHelperTest, BonusAnalyticsNameTheKindOfBonusAndTheDailyBonusDay) {
    NotificationRecorder recorder{"logComplexAnalyticsEvent", "logAnalyticsEvent"};
    helper->logRewardedAdsGrantedAnalytics(30, true, "showRewardedAdDailyBonus", "m1");
    EXPECT_TRUE(recorder.posts().empty()) << "only while delta analytics is on";
    ON_CALL(model, isDeltaDnaActive()).WillByDefault(Return(true));
    ON_CALL(model, getDailyBonusDay()).WillByDefault(Return(4));
    // Of these four calls two are logged. An amount of 0 and an unknown origin such as "elsewhere"
    // are dropped. A daily bonus has its day in both fields, "DailyBonus4" and "4", while a gift
    // reports day "0".
    helper->logRewardedAdsGrantedAnalytics(30, true, "showRewardedAdDailyBonus", "m1");
    helper->logRewardedAdsGrantedAnalytics(30, false, "showRewardedAdGift", "");
    helper->logRewardedAdsGrantedAnalytics(0, false, "showRewardedAdGift", "");
    helper->logRewardedAdsGrantedAnalytics(30, false, "elsewhere", "");
    ASSERT_EQ(recorder.posts().size(), 2u);
    EXPECT_EQ(recorder.posts()[0].value("bonusType"), "DailyBonus4");
    EXPECT_EQ(recorder.posts()[0].value("dailyBonusType"), "4");
    EXPECT_EQ(recorder.posts()[1].value("bonusType"), "Gift");
    EXPECT_EQ(recorder.posts()[1].value("dailyBonusType"), "0");
    EXPECT_EQ(recorder.posts()[1].value("incentivizedBonus"), "false");

    // One appearance makes two posts: the first carries the event name, the second the details
    // such as the kind of video.
    helper->logRewardedAdsAppearedAnalytics("shop", "coins");
    EXPECT_EQ(recorder.posts()[2].value("eventName"), "Rewarded_Ads_Button_Appeared");
    EXPECT_EQ(recorder.posts()[3].value("rvType"), "coins");
}

}  // namespace
