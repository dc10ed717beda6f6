/*
 * Follows a touch on a button from the controller's permission to the handler call and the
 * notifications that come out of it. The fixture supplies an empty view, buttons with a toolId and
 * panels whose minimalPressInterval makes the buttons below them share one lock. Tests tap through
 * the fixture, or call the touch methods directly when something must happen between the beginning
 * and the end. Recorders and the controller's call lists then show what ran, and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/test/NodeKitTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

class PressableNodeTest : public nodetest::NodeKitTest {
protected:
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        view = showEmptyView();
    }

    // A button with the tool id at (x, 0) under parent; extra properties are set before it enters.
    KZPressableNode* button(const std::string& toolId, engine::Node* parent, float x = 0,
                            const std::string& menuHandler = "") {
        KZPressableNode* node = KZPressableNode::create();
        setText(node, "toolId", toolId);
        // Without a name the property is not set at all, so such a button falls back to the
        // handler named after its toolId.
        if (!menuHandler.empty()) setText(node, "menuHandler", menuHandler);
        return place(node, parent, x, 0);
    }

    // A panel that holds the press lock of the buttons put under it.
    KZNode* lockPanel(float interval) {
        KZNode* panel = KZNode::create();
        // The interval is in seconds; a step of the test clock lasts a tenth of one, so 1.0 means
        // ten steps.
        panel->setProperty("minimalPressInterval", interval);
        panel->setContentSize(engine::Size(768, 1024));
        view->addChild(panel);
        return panel;
    }

    KZLayer* view = nullptr;
};

TEST_F(PressableNodeTest, TheMenuHandlerWinsOverTheIdHandlerAndRunsBeforeTheNotifications) {
    NotificationRecorder recorder{"shop.pressed", "tool.pressed", "self.pressed"};
    std::vector<std::string> calls;
    controller->addMenuHandler("openShop", [&](engine::Ref* sender) {
        // The number of posts recorded so far is written into the entry, so "0 posts" proves that
        // the handler ran before the first notification.
        calls.push_back("openShop after " + std::to_string(recorder.posts().size()) + " posts");
        EXPECT_NE(dynamic_cast<KZPressableNode*>(sender), nullptr);
    });
    controller->addMenuHandler("shopPressed", [&](engine::Ref*) { calls.push_back("shopPressed"); });

    tap(button("shop", view, 0, "openShop"));
    EXPECT_EQ(calls, (Names{"openShop after 0 posts"}));
    EXPECT_EQ(recorder.names(), (Names{"shop.pressed", "self.pressed"}))
        << "a handled press has no tool. name";

    calls.clear();
    // No handler has this name, so the press goes on to toolId plus "Pressed", here shopPressed,
    // and the failed lookup is logged. The button stands at x = 200, apart from the first one,
    // which is still on stage.
    tap(button("shop", view, 200, "openShopTypo"));
    EXPECT_EQ(calls, (Names{"shopPressed"}));
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().hasLogContaining(
        "Tool has property menuHandler=openShopTypo but no matching handling in code - check for typos or "
        "call dev "
        "team!!!"));
}

TEST_F(PressableNodeTest, AButtonWithoutAHandlerPostsTheWholeFanOut) {
    NotificationRecorder recorder{"play.pressed", "tool.pressed", "self.pressed"};
    tap(button("play", view));
    EXPECT_EQ(recorder.names(), (Names{"play.pressed", "tool.pressed", "self.pressed"}));
    EXPECT_EQ(controller->touchesAsked, (Names{"play"}))
        << "without a handler the controller gates the touch";
}

TEST_F(PressableNodeTest, ADelayedHandlerRunsLaterEvenAfterTheButtonLeft) {
    controller->addRecordingHandler("playPressed");
    KZPressableNode* play = KZPressableNode::create();
    setText(play, "toolId", "play");
    // Two seconds are twenty steps: after 19 the handler must not have run, after one more it
    // must.
    play->setProperty("executionDelay", 2.0f);
    place(play, view);
    NotificationRecorder recorder{"play.pressed", "self.pressed"};

    tap(play);
    EXPECT_EQ(recorder.names(), (Names{"play.pressed", "self.pressed"}))
        << "the notifications go out at once";
    // Leaves while the handler is still pending. The late call still reports the toolId of the
    // sender, so the button has to outlive its removal until then.
    play->removeFromParent();
    steps(19);
    EXPECT_TRUE(controller->handlerCalls.empty());
    steps(1);
    EXPECT_EQ(controller->handlerCalls, (Names{"playPressed <- play"}));
}

TEST_F(PressableNodeTest, ButtonsUnderOneLockNodeShareThePressLock) {
    NotificationRecorder recorder{"a.pressed", "b.pressed"};
    KZNode* panel = lockPanel(1.0f);
    KZPressableNode* a = button("a", panel, 0);
    KZPressableNode* b = button("b", panel, 200);

    // The press sets isRecentlyPressed on the panel, not on the button, which is why the next tap
    // on b is refused as well as the one on a.
    tap(a);
    tap(b);
    tap(a);
    EXPECT_EQ(recorder.names(), (Names{"a.pressed"})) << "both buttons refuse touches during the lock";
    // Nine steps are 0.9 s of the 1.0 s interval, so b is still refused; the tenth step frees the
    // group.
    steps(9);
    tap(b);
    EXPECT_EQ(recorder.names(), (Names{"a.pressed"}));
    steps(1);
    tap(b);
    EXPECT_EQ(recorder.names(), (Names{"a.pressed", "b.pressed"}));

    // The tap just before locked the group again. Cancelling frees it at once, so a can be pressed
    // with no step in between.
    b->touchCancelled(nullptr, nullptr);
    EXPECT_FALSE(panel->getBoolProperty("isRecentlyPressed"))
        << "a cancelled touch in the group releases the lock";
    tap(a);
    EXPECT_EQ(recorder.names(), (Names{"a.pressed", "b.pressed", "a.pressed"}));
}

TEST_F(PressableNodeTest, AZeroIntervalCreatesTheLockButNeverSetsIt) {
    NotificationRecorder recorder{"a.pressed"};
    KZNode* panel = lockPanel(0);
    KZPressableNode* a = button("a", panel);
    // The flag is there as soon as a button has entered under the panel, before any press; with an
    // interval of 0 two taps in a row both count.
    ASSERT_TRUE(panel->hasProperty("isRecentlyPressed"));
    tap(a);
    tap(a);
    EXPECT_EQ(recorder.count("a.pressed"), 2u);
    EXPECT_FALSE(panel->getBoolProperty("isRecentlyPressed"));
}

TEST_F(PressableNodeTest, AButtonLeavingDuringItsLockDoesNotLeaveTheGroupLocked) {
    NotificationRecorder recorder{"close.pressed", "other.pressed"};
    KZNode* panel = lockPanel(1.0f);
    KZPressableNode* close = button("close", panel, 0);
    KZPressableNode* other = button("other", panel, 200);

    tap(close);
    close->removeFromParent();
    // Twenty steps are twice the interval. The lock lives on the panel and must run out even
    // though the button that set it has gone.
    steps(20);
    EXPECT_FALSE(panel->getBoolProperty("isRecentlyPressed"));
    tap(other);
    EXPECT_EQ(recorder.names(), (Names{"close.pressed", "other.pressed"}));
}

TEST_F(PressableNodeTest, AWithdrawnTouchIsNoPressButStillEnds) {
    controller->addRecordingHandler("playPressed");
    KZPressableNode* play = KZPressableNode::create();
    setText(play, "toolId", "play");
    setText(play, "touchBeganNotification", "playTouchBegan");
    setText(play, "touchEndedNotification", "playTouchEnded");
    place(play, view);
    NotificationRecorder recorder{"playTouchBegan", "playTouchEnded", "play.pressed", "self.pressed"};

    // The touch is driven by hand because untouch has to come between its beginning and its end,
    // which tap leaves no room for.
    ASSERT_TRUE(play->touchBegan(nullptr, nullptr));
    play->untouch();
    play->touchEnded(nullptr, nullptr);
    EXPECT_TRUE(controller->handlerCalls.empty());
    EXPECT_EQ(recorder.names(), (Names{"playTouchBegan", "playTouchEnded"}));
    // The first post is playTouchBegan. Its payload names the button twice, by id as text and by
    // pointer as an object.
    const auto& began = recorder.posts().front();
    EXPECT_EQ(began.value("toolId"), "play");
    EXPECT_EQ(began.dictionary->objectForKey("toolObj"), play);
}

TEST_F(PressableNodeTest, ARefusedTouchStillPostsItsBeganNotification) {
    KZPressableNode* sign = KZPressableNode::create();
    setText(sign, "toolId", "sign");
    setText(sign, "touchBeganNotification", "signTouched");
    place(sign, view);
    NotificationRecorder recorder{"signTouched", "sign.pressed"};
    // The refusal comes from the controller. The began notification goes out all the same, but no
    // press follows.
    controller->touchAllowed = false;
    tap(sign);
    EXPECT_EQ(recorder.names(), (Names{"signTouched"}));
}

}  // namespace
