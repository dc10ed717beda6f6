/*
 * Drives the rewarded-ad button against a fake ads service that hears it only through the
 * notification center and answers through the client interface. Placing a button registers it, a
 * tap asks for an ad, and the test then plays the outcome on the current client. Recorders collect
 * the posted names in order, while steps move the scheduler past the delayed reward and the
 * five-second guard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nodes/IRVNodeClient.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableRVNode.h"
#include "nodes/test/NodeKitTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

// The pet scene's rewarded-ads flow as the buttons see it: a registration is answered at
// once with whether an ad is ready; a show request makes the button the current client.
class FakeRewardedAds {
public:
    FakeRewardedAds() {
        listen("rewardedAdRegisterClient", [this](IRVNodeClient* client) {
            ++registrations;
            // The answer is given inside the button's own post, so its visibility is already
            // settled when placing it returns.
            adReady ? client->onRewardedAdIsReady() : client->onRewardedAdIsNotReady();
        });
        listen("rewardedAdUnregisterClient", [this](IRVNodeClient*) { ++unregistrations; });
        listen("rewardedAdShowExplicit", [this](IRVNodeClient* client) { current = client; });
    }
    // The handlers capture this, so they must be gone from the shared center before the object is
    // destroyed.
    ~FakeRewardedAds() { KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this); }

    bool adReady = true;
    int registrations = 0;
    int unregistrations = 0;
    IRVNodeClient* current = nullptr;

private:
    template <typename Handler>
    void listen(const std::string& name, Handler handler) {
        KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
            name, this, [handler](const std::string&, const KZS::NotificationData& data) {
                // The cast crosses from the engine object to the client interface; a sender that
                // does not implement it yields null and is skipped.
                if (auto* client = dynamic_cast<IRVNodeClient*>(data.dictionary->objectForKey("toolObj")))
                    handler(client);
            });
    }
};

class PressableRVNodeTest : public nodetest::NodeKitTest {
protected:
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        view = showEmptyView();
    }

    // toolId and autoHide are set before the button is placed, because placing it registers it and
    // brings the answer at once.
    KZPressableRVNode* rvButton(bool autoHide) {
        KZPressableRVNode* node = KZPressableRVNode::create();
        setText(node, "toolId", "freeCoins");
        node->setProperty("autoHide", autoHide);
        return place(node, view);
    }

    // Lists the names in posting order. For rvFinished: freeCoins.rvFinished, tool.rvFinished,
    // self.rvFinished, freeCoins.rvFinished.specific, rvFinished.specific. The tests compare whole
    // lists, so a changed order fails them.
    static Names fanOut(const std::string& event) {
        return {"freeCoins." + event, "tool." + event, "self." + event, "freeCoins." + event + ".specific",
                event + ".specific"};
    }

    // As a member it is constructed before SetUp runs, so it is listening before a button can
    // register.
    FakeRewardedAds ads;
    KZLayer* view = nullptr;
};

TEST_F(PressableRVNodeTest, JoinsTheAdsFlowWhileOnStageAndHidesWithoutAnAd) {
    NotificationRecorder recorder;
    for (const std::string& name : fanOut("rvUnavailable")) recorder.listen(name);
    ads.adReady = false;
    KZPressableRVNode* button = rvButton(true);
    EXPECT_EQ(ads.registrations, 1);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(recorder.names(), fanOut("rvUnavailable"));
    for (const auto& post : recorder.posts()) EXPECT_EQ(post.dictionary->objectForKey("toolObj"), button);

    button->onRewardedAdIsReady();
    EXPECT_TRUE(button->isVisible());
    button->removeFromParent();
    EXPECT_EQ(ads.unregistrations, 1);
}

TEST_F(PressableRVNodeTest, ARewardIsAnnouncedAtOnceAndAgainASecondLater) {
    NotificationRecorder recorder;
    for (const char* event : {"rvFinished", "rvFinishedDelayed", "rvUnavailable"}) {
        for (const std::string& name : fanOut(event)) recorder.listen(name);
    }
    KZPressableRVNode* button = rvButton(false);
    tap(button);
    ASSERT_EQ(ads.current, button);

    ads.current->onRewardedAdShouldReward();
    EXPECT_EQ(recorder.names(), fanOut("rvFinished"));
    recorder.clear();
    // Ten steps make up the second, 0.1 s each.
    steps(10);
    EXPECT_EQ(recorder.names(), fanOut("rvFinishedDelayed"));
    recorder.clear();
    // By now 60 steps have passed since the tap, more than the 50 of the guard, and the
    // rvUnavailable names are still being recorded.
    steps(50);
    EXPECT_TRUE(recorder.names().empty()) << "the outcome ended the 5 s guard";
}

TEST_F(PressableRVNodeTest, APressWithoutOutcomeTurnsTheButtonUnavailableAfterFiveSeconds) {
    NotificationRecorder recorder{"freeCoins.rvUnavailable", "freeCoins.rvCanceled"};
    KZPressableRVNode* button = rvButton(true);
    ASSERT_TRUE(button->isVisible());
    tap(button);
    // 49 steps are 4.9 s, just short of the guard; the next one completes 5 s.
    steps(49);
    EXPECT_TRUE(recorder.names().empty());
    steps(1);
    EXPECT_EQ(recorder.names(), (Names{"freeCoins.rvUnavailable"}));
    EXPECT_FALSE(button->isVisible());

    recorder.clear();
    // A fresh ready report brings back the button that the guard has hidden, so it can be pressed
    // again.
    button->onRewardedAdIsReady();
    tap(button);
    ads.current->onRewardedAdShouldNotReward();
    // Six seconds pass the guard's limit, yet only the cancel is recorded: a refused reward ends
    // the guard just as a granted one does.
    steps(60);
    EXPECT_EQ(recorder.names(), (Names{"freeCoins.rvCanceled"}));
}

TEST_F(PressableRVNodeTest, TheShowRequestGoesOutEvenDuringThePressLock) {
    NotificationRecorder recorder{"rewardedAdShowExplicit", "freeCoins.pressed"};
    KZNode* panel = KZNode::create();
    // The interval belongs to the panel, the button's parent, and not to the button.
    panel->setProperty("minimalPressInterval", 1.0f);
    view->addChild(panel);
    KZPressableRVNode* button = KZPressableRVNode::create();
    setText(button, "toolId", "freeCoins");
    place(button, panel);

    button->touchEnded(nullptr, nullptr);
    // No step runs between the two touches, so this one falls within the 1 s lock: the request is
    // repeated, the pressed notification is not.
    button->touchEnded(nullptr, nullptr);
    EXPECT_EQ(recorder.names(),
              (Names{"rewardedAdShowExplicit", "freeCoins.pressed", "rewardedAdShowExplicit"}));
}

}  // namespace
