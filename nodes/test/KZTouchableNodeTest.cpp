/*
 * Checks what a pressable node posts, which id it goes by, when it registers for touches, who
 * decides on a touch and which rectangle it collides with. The tests share one button that the
 * fixture puts on a running stage with two listeners below it, and some add further buttons beside
 * it. They then read the outcome from a notification recorder, from the lists kept by the test
 * controller or from the diagnostics alerts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZTouchDispatcher.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/test/NodeKitTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;

// A button "sponge" on stage with two listener descendants, one of them deeper down.
class TouchableNodeTest : public nodetest::NodeKitTest {
protected:
    // The base SetUp has to run first, because it creates the controller that showEmptyView hands
    // the view to. The view is already running when the button is placed, so the button enters the
    // stage inside place.
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        view = showEmptyView();
        node = KZPressableNode::create();
        setText(node, "toolId", "sponge");
        place(node, view, 200, 300);
        firstListener = listenerUnder(node);
        // This listener sits one level lower, under a plain KZNode, so a fan-out that looked only
        // at direct children would miss it.
        secondListener = listenerUnder(place(KZNode::create(), node));
    }

    static KZNode* listenerUnder(engine::Node* parent) {
        KZNode* listener = place(KZNode::create(), parent);
        listener->setProperty("isToolListener", true);
        return listener;
    }

    KZLayer* view = nullptr;
    KZPressableNode* node = nullptr;
    KZNode* firstListener = nullptr;
    KZNode* secondListener = nullptr;
};

TEST_F(TouchableNodeTest, AnEventFansOutToTheIdToolAndSelfNamesWithTheThreePayloadKeys) {
    // The two specific names are listened for from the start, so that the first check can prove
    // they were not posted.
    NotificationRecorder recorder{"sponge.visit", "tool.visit", "self.visit", "sponge.visit.specific",
                                  "visit.specific"};
    engine::Dictionary* extra = engine::Dictionary::create();
    // The value comes first and the key second: this stores "kitchen" under "room".
    extra->setString("kitchen", "room");
    node->postNotifications("visit", nullptr, extra);
    EXPECT_EQ(recorder.names(),
              (Names{"sponge.visit", "tool.visit", "self.visit", "self.visit", "self.visit"}))
        << "one self name for the node and one for each listener, no specific names without an object";
    // The self posts made for the listeners also carry the button as toolObj, not the listener.
    for (const auto& post : recorder.posts()) {
        EXPECT_EQ(post.value("notificationId"), post.name);
        EXPECT_EQ(post.dictionary->objectForKey("toolObj"), node) << post.name;
        EXPECT_EQ(post.value("toolId"), "sponge") << post.name;
        EXPECT_EQ(post.value("room"), "kitchen") << post.name;
    }
    // Had the three payload keys been written into it, the count would be 4.
    EXPECT_EQ(extra->count(), 1u) << "the caller's dictionary is copied, not filled";

    recorder.clear();
    // With an object the five general posts stay the same and the two specific names follow them.
    // A null dictionary is accepted.
    node->postNotifications("visit", firstListener, nullptr);
    EXPECT_EQ(recorder.names(), (Names{"sponge.visit", "tool.visit", "self.visit", "self.visit", "self.visit",
                                       "sponge.visit.specific", "visit.specific"}));
}

TEST_F(TouchableNodeTest, ToolIdComesFromToolIdThenIdElseAMissingPropertyAlert) {
    setText(node, "id", "bath");
    EXPECT_EQ(node->getToolId(), "sponge");

    KZPressableNode* onlyId = KZPressableNode::create();
    setText(onlyId, "id", "bath");
    place(onlyId, view);
    EXPECT_EQ(onlyId->getToolId(), "bath");
    EXPECT_TRUE(alerts().empty());

    KZPressableNode* noId = KZPressableNode::create();
    // The position is set because the alert text quotes it, and it is the only clue to a node
    // without an id.
    noId->setPosition(12.5f, 40);
    EXPECT_EQ(noId->getToolId(), "");
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].title, "Missing Property");
    EXPECT_EQ(alerts()[0].text, R"("toolId" or "id" on node with position 12.5,40)");
}

TEST_F(TouchableNodeTest, RegistersForTouchesWhileOnStageUnlessTouchIsDisabled) {
    KZTouchDispatcher& touches = controller->getTouchDispatcher();
    EXPECT_TRUE(touches.isTouchableNodeRegistered(node));
    EXPECT_EQ(controller->entered.back(), node);

    KZPressableNode* untouchable = KZPressableNode::create();
    setText(untouchable, "toolId", "sign");
    // Set before place, since registration happens as the node enters the stage.
    untouchable->setProperty("isTouchEnabled", false);
    place(untouchable, view);
    EXPECT_FALSE(touches.isTouchableNodeRegistered(untouchable));
    EXPECT_EQ(controller->entered.back(), untouchable) << "the controller still hears of its entry";

    node->removeFromParent();
    EXPECT_FALSE(touches.isTouchableNodeRegistered(node));
    EXPECT_EQ(controller->exited.back(), node);
}

TEST_F(TouchableNodeTest, TheControllerDecidesWhetherATouchIsTaken) {
    node->setProperty("isCategory", true);
    controller->touchAllowed = false;
    // Both calls pass the same null touch and event, so only touchAllowed can change the answer.
    EXPECT_FALSE(node->touchBegan(nullptr, nullptr));
    controller->touchAllowed = true;
    EXPECT_TRUE(node->touchBegan(nullptr, nullptr));
    // The controller is asked once per call, including the call it refuses.
    EXPECT_EQ(controller->touchesAsked, (Names{"sponge (category)", "sponge (category)"}));
}

TEST_F(TouchableNodeTest, CollisionRectangleInWorldSpace) {
    // An anchor of -1 means that the property is left unset, which the loop below tests with >= 0.
    struct Case {
        const char* what;
        bool radius;
        float anchorX, anchorY;
        bool box;
        engine::Rect expected;
    };
    const float r = 10 * 768 / 100.0f;  // 76.8
    // The tool covers 200 to 300 by 300 to 400. Without anchors the radius is drawn around its
    // centre (250, 350), giving an origin of (173.2, 273.2) and sides of 153.6. Anchor (0, 1)
    // moves the middle to (200, 400). The child box at (5, 5) lands on (205, 305) and keeps its
    // own size.
    const Case cases[] = {
        {"node box", false, 0, 0, false, engine::Rect(200, 300, 100, 100)},
        {"radius around the centre", true, -1, -1, false, engine::Rect(250 - r, 350 - r, 2 * r, 2 * r)},
        {"radius around an anchor", true, 0, 1, false, engine::Rect(200 - r, 400 - r, 2 * r, 2 * r)},
        {"collision box child", false, 0, 0, true, engine::Rect(205, 305, 20, 10)},
    };
    for (const Case& c : cases) {
        KZPressableNode* tool = place(KZPressableNode::create(), view, 200, 300);
        if (c.radius) tool->setProperty("collisionRadius", 10.0f);
        if (c.anchorX >= 0) tool->setProperty("collisionAnchorX", c.anchorX);
        if (c.anchorY >= 0) tool->setProperty("collisionAnchorY", c.anchorY);
        if (c.box) {
            engine::Node* box = engine::Node::create();
            box->setContentSize(engine::Size(20, 10));
            box->setPosition(5, 5);
            tool->addChild(box, 0, -1000);
        }
        const engine::Rect rect = KZPressableNode::getCollisionRect(tool);
        // A tolerance is needed because 76.8 has no exact float value.
        EXPECT_NEAR(rect.origin.x, c.expected.origin.x, 1e-3) << c.what;
        EXPECT_NEAR(rect.origin.y, c.expected.origin.y, 1e-3) << c.what;
        EXPECT_NEAR(rect.size.width, c.expected.size.width, 1e-3) << c.what;
        EXPECT_NEAR(rect.size.height, c.expected.size.height, 1e-3) << c.what;
    }
}

TEST_F(TouchableNodeTest, CollisionIsNeverWithAnEmptySecondRectangle) {
    engine::Node* dot = engine::Node::create();
    dot->setPosition(250, 350);  // inside node, with no size
    view->addChild(dot);
    // The order of the arguments matters: the same pair gives true here and false when the dot
    // comes second.
    EXPECT_TRUE(node->checkCollision(dot, node)) << "an empty first rectangle is tested like any other";
    EXPECT_FALSE(node->checkCollision(node, dot));
    EXPECT_FALSE(node->checkCollision(node, nullptr));
    EXPECT_EQ(KZPressableNode::getCollisionRect(nullptr), engine::Rect());
}

}  // namespace
