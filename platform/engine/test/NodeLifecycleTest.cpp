/*
 * Checks which hooks a node goes through, and in what order, as it joins a running scene, leaves
 * it, or is swapped out along with its scene by the director. JournalNode writes its hooks into
 * one shared journal, and the tests compare that journal with the exact sequence they expect.
 * Tests that care only about a later stage clear the journal just before it. Scene changes asked
 * of a running director are checked on both sides of the step that carries them out.
 */
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/actions/MoveTo.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/TransitionCrossFade.h"
#include "kzs/testing/ExpectedAssertions.h"

using namespace engine;

namespace {

// Global, because the hooks have no other way to reach the test; it outlives a single test, so
// SetUp has to empty it.
std::vector<std::string> journal;

// Writes its name and each hook it goes through into the journal.
class JournalNode : public Node {
public:
    static JournalNode* create(const std::string& name) {
        auto* node = createAutoreleased<JournalNode>();
        node->setName(name);
        return node;
    }
    void onEnter() override {
        // Written before the base call, which enters the children, so a parent's entry comes ahead
        // of its child's.
        journal.push_back(getName() + " enter");
        Node::onEnter();
        // Runs after the base call, while the parent may still be walking through the siblings of
        // this node.
        if (onEntered) onEntered();
    }
    void onEnterTransitionDidFinish() override {
        journal.push_back(getName() + " entered");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        journal.push_back(getName() + " leaving");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        journal.push_back(getName() + " exit");
        // Runs before the base call, so the callback acts on a node whose exit is still under way.
        if (onExiting) onExiting();
        Node::onExit();
    }
    void cleanup() override {
        journal.push_back(getName() + " cleanup");
        Node::cleanup();
    }
    // Both callbacks may stay empty; the hooks test them first, since calling an empty
    // std::function throws.
    std::function<void()> onEntered;
    std::function<void()> onExiting;
};

class NodeLifecycleTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

TEST_F(NodeLifecycleTest, AddingToARunningParentEntersTheWholeSubtree) {
    Scene* scene = runScene();
    JournalNode* parent = JournalNode::create("parent");
    parent->addChild(JournalNode::create("child"));
    EXPECT_FALSE(parent->isRunning());
    EXPECT_TRUE(journal.empty());
    scene->addChild(parent);
    // Two passes over the subtree: both nodes enter before either is told that the transition has
    // finished.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"parent enter", "child enter", "parent entered", "child entered"}));
    EXPECT_TRUE(parent->getChildByName("child")->isRunning());
}

TEST_F(NodeLifecycleTest, RemovingExitsTheSubtreeAndCleanupStopsItsActionsAndTimers) {
    Scene* scene = runScene();
    JournalNode* parent = JournalNode::create("parent");
    Node* child = JournalNode::create("child");
    parent->addChild(child);
    scene->addChild(parent);
    // The action and the timer both need a second, and no step is run, so their absence below
    // comes from the cleanup and not from their running out.
    child->runAction(MoveTo::create(1, Vec2(10, 10)));
    child->schedule([](float) {}, 1, "timer");
    journal.clear();
    // Removal ends the scene's hold. This one keeps the parent, and through it the child, alive
    // for the checks.
    parent->retain();
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"parent leaving", "child leaving", "parent exit",
                                                 "child exit", "parent cleanup", "child cleanup"}));
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("timer"));
    parent->release();
}

TEST_F(NodeLifecycleTest, RemovingWithoutCleanupKeepsActionsForTheNextEntry) {
    Scene* scene = runScene();
    Node* node = JournalNode::create("node");
    // The node has no parent during the five steps below, so the test has to hold it itself.
    node->retain();
    scene->addChild(node);
    node->runAction(MoveTo::create(0.2f, Vec2(10, 0)));
    node->removeFromParentAndCleanup(false);
    // These steps would be enough to finish the move if it ran on a detached node; the position
    // stays at zero until the node is back in the scene.
    steps(5);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    scene->addChild(node);
    steps(2);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    node->release();
}

TEST_F(NodeLifecycleTest, AChildAddedWhileSiblingsEnterIsEnteredOnce) {
    Scene* scene = Scene::create();
    JournalNode* first = JournalNode::create("first");
    // Adds to the scene's children while the scene is still entering them, so "late" could be
    // entered by addChild and again by the walk.
    first->onEntered = [scene] { scene->addChild(JournalNode::create("late")); };
    scene->addChild(first);
    scene->addChild(JournalNode::create("second"));
    director()->runWithScene(scene);
    int lateEntries = 0;
    for (const std::string& entry : journal) lateEntries += entry == "late enter";
    EXPECT_EQ(lateEntries, 1);
    EXPECT_TRUE(scene->getChildByName("late")->isRunning());
}

TEST_F(NodeLifecycleTest, ANodeRemovingItselfWhileItExitsLeavesOnce) {
    Scene* scene = runScene();
    JournalNode* node = JournalNode::create("node");
    // This removal is nested inside the one begun by removeChild; a second pass through the hooks
    // would show up as repeated entries.
    node->onExiting = [node] { node->removeFromParent(); };
    scene->addChild(node);
    journal.clear();
    scene->removeChild(node);
    EXPECT_EQ(journal, (std::vector<std::string>{"node leaving", "node exit", "node cleanup"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeLifecycleTest, RunWithSceneEntersAtOnceAndReplaceSceneAtTheNextStep) {
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    Scene* first = Scene::create();
    first->addChild(JournalNode::create("first"));
    director()->runWithScene(first);
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_EQ(journal, (std::vector<std::string>{"first enter", "first entered"}));
    journal.clear();

    Scene* second = Scene::create();
    second->addChild(JournalNode::create("second"));
    // With a duration of 0 the transition is over within the step that starts it, so the running
    // scene is then the second one and not the transition.
    director()->replaceScene(TransitionCrossFade::create(0, second));
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_TRUE(journal.empty());
    director()->step(0.1f);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_EQ(journal, (std::vector<std::string>{"first leaving", "first exit", "first cleanup",
                                                 "second enter", "second entered"}));
}

TEST_F(NodeLifecycleTest, PushedScenesComeBackWhenPopped) {
    Scene* bottom = Scene::create();
    bottom->addChild(JournalNode::create("bottom"));
    director()->runWithScene(bottom);
    Scene* top = Scene::create();
    top->addChild(JournalNode::create("top"));
    director()->pushScene(top);
    director()->step(0.1f);
    EXPECT_EQ(director()->getRunningScene(), top);
    EXPECT_FALSE(bottom->isRunning());
    // Drops what the push wrote, so the journal below holds the pop alone: the top scene is
    // cleaned up, and the bottom one enters again.
    journal.clear();
    director()->popScene();
    director()->step(0.1f);
    EXPECT_EQ(director()->getRunningScene(), bottom);
    EXPECT_EQ(journal, (std::vector<std::string>{"top leaving", "top exit", "top cleanup", "bottom enter",
                                                 "bottom entered"}));
    director()->popScene();
    director()->step(0.1f);
    EXPECT_EQ(director()->getRunningScene(), nullptr) << "popping the last scene ends the director";
}

TEST_F(NodeLifecycleTest, ReplacingWithNoSceneKeepsTheRunningOne) {
    KZS::testing::ExpectedAssertions expected;
    Scene* scene = runScene();
    director()->replaceScene(nullptr);
    director()->step(0.1f);
    EXPECT_EQ(director()->getRunningScene(), scene);
}

}  // namespace
