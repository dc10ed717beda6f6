/*
 * Checks a node that turns one notification into another: it hears "ping" through its onping
 * property and answers with "pong". The fixture puts such a node on stage, the tests post "ping",
 * and a recorder counts the answers. The node's time on stage decides whether it listens, and its
 * lifetime decides whether its text form still resolves to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "kzs/NotificationCenter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZGlow.h"
#include "nodes/KZNode.h"
#include "nodes/test/NodeKitTest.h"

namespace {

using KZS::testing::NotificationRecorder;

class ObserverNodeTest : public nodetest::NodeKitTest {
protected:
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        view = showEmptyView();
        node = KZNode::create();
        // Set before addChild, because the node starts to listen when it enters the stage.
        setText(node, "onping", "pong.notification");
        view->addChild(node);
    }

    static void post(const std::string& name) {
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, nullptr);
    }

    KZLayer* view = nullptr;
    KZNode* node = nullptr;
};

TEST_F(ObserverNodeTest, ListensToTheNotificationsItsPropertiesNameOnlyWhileOnStage) {
    NotificationRecorder recorder{"pong"};
    post("ping");
    EXPECT_EQ(recorder.count("pong"), 1u);
    // The extra reference keeps the node alive while it has no parent; it is given back once the
    // view holds the node again.
    node->retain();
    node->removeFromParent();
    post("ping");
    EXPECT_EQ(recorder.count("pong"), 1u);
    view->addChild(node);
    node->release();
    post("ping");
    EXPECT_EQ(recorder.count("pong"), 2u) << "a node back on stage listens again, once";
}

TEST_F(ObserverNodeTest, APayloadNamingTheNodeByTextFindsItOnlyWhileItLives) {
    NotificationRecorder recorder{"pong"};
    post("ping");
    ASSERT_EQ(recorder.count("pong"), 1u);
    // The payload carries the node as text, which atollnode turns back into a pointer as long as
    // the node lives.
    const std::string text = recorder.posts()[0].value("node");
    EXPECT_EQ(KZGlow::atollnode(text), node);
    node->removeFromParent();
    steps(1);  // the last reference goes with the frame's pool
    EXPECT_EQ(KZGlow::atollnode(text), nullptr);
    EXPECT_EQ(KZGlow::atollnode("0x10"), nullptr) << "an address that is no node";
}

}  // namespace
