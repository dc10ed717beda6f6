/*
 * Checks the TutorialCommon helpers that tint a node tree and find an anchor point in world space.
 * The fixture puts a small tree into a running scene; the tint tests start a helper, let time pass
 * with wait and read the colours back.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"

namespace {

// The colour dimming has to end at. kRed is neither this nor white, so a node returning to its
// earlier colour would be noticed.
const engine::Color3B kGrey{150, 150, 150};
const engine::Color3B kRed{200, 10, 10};

// A plain container holding a sprite, a label in a second container, and a progress bar.
class TutorialCommonTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        root = engine::Node::create();
        sprite = engine::Sprite::create();
        inner = engine::Node::create();
        label = engine::Label::createWithTTF("hi", "Arial", 12);
        bar = KZProgressBar::create();
        root->addChild(sprite);
        root->addChild(inner);
        inner->addChild(label);
        bar->addChild(engine::Sprite::create());
        root->addChild(bar);
        // The tree hangs in the running scene because the tests wait for timed tints to play on
        // it.
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(root);
        engine::Director::getInstance()->runWithScene(scene);
    }

    // The fixture never frees these nodes. Each test gets its own fixture object and so a new
    // tree.
    engine::Node* root = nullptr;
    engine::Sprite* sprite = nullptr;
    engine::Node* inner = nullptr;
    engine::Label* label = nullptr;
    KZProgressBar* bar = nullptr;
};

TEST_F(TutorialCommonTest, DimmingGreysEveryColourableNodeAfterItsDelayAndTheBarAtOnce) {
    TutorialCommon::dimmNode(root, 0.5f);
    // 0.3 is still inside the 0.5 delay, so the sprite must be white while the bar has already
    // begun to change.
    wait(0.3);
    ASSERT_NE(nullptr, bar->getTimer());
    EXPECT_NE(engine::Color3B::WHITE, bar->getTimer()->getColor());
    EXPECT_EQ(engine::Color3B::WHITE, sprite->getColor());
    // Brings the total to 1.1, which is 0.6 past the delay and enough for the tint to finish.
    wait(0.8);
    EXPECT_EQ(kGrey, sprite->getColor());
    EXPECT_EQ(kGrey, label->getColor());
    EXPECT_EQ(kGrey, bar->getTimer()->getColor());
    // Containers pass the tint on and keep their own colour.
    EXPECT_EQ(engine::Color3B::WHITE, root->getColor());
    EXPECT_EQ(engine::Color3B::WHITE, inner->getColor());
    EXPECT_EQ(0u, inner->getNumberOfRunningActions());
}

TEST_F(TutorialCommonTest, UndimmingReturnsToWhiteNotToTheColourBefore) {
    sprite->setColor(kRed);
    TutorialCommon::undimmNode(root);
    // Checked before any waiting: the label sits two levels down and already has exactly one
    // action.
    EXPECT_EQ(1u, label->getNumberOfRunningActions());
    wait(0.6);
    EXPECT_EQ(engine::Color3B::WHITE, sprite->getColor());
    EXPECT_EQ(engine::Color3B::WHITE, label->getColor());
    // A null node must be accepted; the test passes by getting through the call.
    TutorialCommon::colorNode(nullptr, kRed, 0);
}

TEST_F(TutorialCommonTest, AnchorPointInWorldSpace) {
    root->setPosition(100, 50);
    inner->setPosition(10, 20);
    inner->setContentSize(engine::Size(40, 30));
    inner->setAnchorPoint(engine::Vec2(0.5f, 1));
    inner->setScale(2);
    const engine::Vec2 world = TutorialCommon::getAnchorPointWorldPosition1(inner);
    // The parent at (100, 50) plus the node at (10, 20) gives (110, 70). Size, anchor and scale
    // must not shift this, since a position places the anchor point itself; the scaled lower left
    // corner would be at (70, 10).
    EXPECT_FLOAT_EQ(110, world.x);
    EXPECT_FLOAT_EQ(70, world.y);
}

}  // namespace
