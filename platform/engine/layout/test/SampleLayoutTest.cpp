/*
 * Reads the sample layout with a second layout nested in it and follows it from the finished nodes
 * to playing timelines. SetUp reads it once for each test with the sample's own loaders, an owner
 * that takes outlets and answers selectors, and a listener for document roots. The tests then
 * check properties, selectors, the split of outlets between the owner and the nested root, the
 * order of load notifications and the animation managers. The last test puts the root into a
 * running scene and steps the director to see when each event of the timelines comes.
 */
#include <memory>

#include "LayoutTestSupport.h"
#include "engine/audio/AudioEngine.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/Label.h"
#include "engine/test/EngineTest.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"

using namespace engine;
using namespace engine::layouttest;

namespace {

class RootListener : public NodeLoaderListener {
public:
    // Keeps the order of the calls, which the test of the load notifications compares.
    void onNodeLoaded(Node* node, NodeLoader*) override { roots.push_back(node); }
    std::vector<Node*> roots;
};

class SampleLayoutTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The two nulls leave out the reader's own call-backs for outlets and selectors, so owner
        // and roots have to answer for themselves.
        reader = std::make_unique<LayoutReader>(sampleLibrary(), nullptr, nullptr, &listener);
        root = dynamic_cast<SampleLayer*>(reader->readNodeGraphFromFile("ccb/Sample.ccbi", &owner));
        ASSERT_NE(root, nullptr);
        root->retain();  // past the pool's drain at each step
        // Asks with count first, because the index operator would add a null entry that the call
        // after it would then use. The nested root is the first child of the node that holds the
        // nested file.
        nested = root->outlets.count("_panel") ? root->outlets["_panel"]->getChildren().at(0) : nullptr;
    }
    void TearDown() override {
        // An ASSERT that fails in SetUp ends it early, yet TearDown still runs, so there may be no
        // root to release.
        if (root) root->release();
        // Done by hand because the member itself would be destroyed only after the engine's
        // TearDown below.
        reader.reset();
        EngineTest::TearDown();
    }

    template <typename T>
    T* outlet(const std::string& name) {
        // Gives null for an outlet of another type and for a missing one, but the index operator
        // adds the missing name to the map as it looks. A test for absence must therefore use
        // count on the map.
        return dynamic_cast<T*>(owner.outlets[name]);
    }

    SampleOwner owner;
    RootListener listener;
    std::unique_ptr<LayoutReader> reader;
    SampleLayer* root = nullptr;
    // Not retained: it lives as part of the root's tree.
    Node* nested = nullptr;
};

TEST_F(SampleLayoutTest, NodesCarryTheirEnginePropertiesAndKeepDollarPropertiesByName) {
    EXPECT_EQ(root->getContentSize(), Size(768, 1024));
    // The std::string is spelled out because, under the older rules of std::variant, a bare
    // literal would turn into the bool alternative.
    EXPECT_EQ(root->dynamicProperties["name"], DynamicValue(std::string("sample")));
    EXPECT_EQ(root->dynamicProperties["musicOn"], DynamicValue(true));

    auto* hero = outlet<SampleNode>("_hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getPosition(), Vec2(100, 200));
    EXPECT_EQ(hero->getTag(), 7);
    // A variant compares its type as well as its value, so an index stored as the float 3 would
    // not equal the int 3 here. Comparing the whole map also catches extra entries.
    const std::map<std::string, DynamicValue> dynamic = {
        {"toolId", std::string("sponge")}, {"consumeDelay", 0.5f}, {"index", 3}, {"isToolListener", true}};
    EXPECT_EQ(hero->dynamicProperties, dynamic)
        << "the '$' values, by name without the '$', and nothing else";

    auto* title = outlet<Label>("_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Sample");
    EXPECT_EQ(title->getFontName(), "Arial");
    EXPECT_EQ(title->getFontSize(), 32);
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().alerts().empty());
}

TEST_F(SampleLayoutTest, MenuAndControlSelectorsCallTheOwnersHandlers) {
    auto* play = outlet<MenuItemImage>("_playButton");
    auto* shop = outlet<ControlButton>("_shopButton");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(shop, nullptr);

    play->activate();
    shop->sendActionsForControlEvents(Control::TOUCH_DOWN);  // not an event it was bound to
    shop->sendActionsForControlEvents(Control::TOUCH_UP_INSIDE);

    // Only one entry comes from the button although two events were sent; 32 is the number the
    // handler receives for TOUCH_UP_INSIDE.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"playPressed by sender", "shopPressed 32"}));
}

TEST_F(SampleLayoutTest, NestedLayoutSendsOwnerOutletsToTheOwnerAndRootOutletsToItsOwnRoot) {
    auto* panel = dynamic_cast<SampleNode*>(nested);
    ASSERT_NE(panel, nullptr) << "the nested document's root is the child of the ccbFile node";
    EXPECT_EQ(panel->dynamicProperties["name"], DynamicValue(std::string("panel")));

    auto* score = outlet<Label>("_score");
    ASSERT_NE(score, nullptr);
    // The label sits inside the nested document, yet its outlet went to the owner of the outer
    // read.
    EXPECT_EQ(score->getParent(), panel);
    ASSERT_EQ(panel->outlets.count("_badge"), 1u);
    EXPECT_EQ(dynamic_cast<SampleNode*>(panel->outlets["_badge"])->dynamicProperties["toolId"],
              DynamicValue(std::string("badge")));
    // The other half of the split: an outlet aimed at the root stays with the nested root.
    EXPECT_EQ(owner.outlets.count("_badge"), 0u);
}

TEST_F(SampleLayoutTest, LoadNotificationsComeAfterEveryOutletIsBound) {
    EXPECT_EQ(root->loadCount, 1);
    EXPECT_EQ(root->outletsWhenLoaded, 1u) << "its \"_panel\" outlet was bound before it heard onNodeLoaded";
    EXPECT_EQ(outlet<SampleNode>("_hero")->loadCount, 1);
    // The nested root comes first, because the inner document is finished before the outer one
    // that contains it.
    EXPECT_EQ(listener.roots, (std::vector<Node*>{nested, root}))
        << "the reader's listener hears each document root";
}

TEST_F(SampleLayoutTest, EachDocumentHasItsAnimationManagerOnItsRoot) {
    const auto& managers = reader->getAnimationManagers();
    ASSERT_EQ(managers.size(), 2u);
    // The outer document's manager stands first in the list, the reverse of the order in which the
    // roots are announced.
    EXPECT_EQ(reader->getAnimationManager(), managers[0]);
    EXPECT_EQ(managers[0]->getDocumentName(), "ccb/Sample.ccbi");
    EXPECT_EQ(managers[0]->getRootNode(), root);
    EXPECT_EQ(AnimationManager::ofDocumentRoot(root), managers[0]);
    EXPECT_EQ(managers[0]->getSequenceNames(), (std::vector<std::string>{"enter", "idle"}));
    EXPECT_EQ(managers[0]->getRunningSequenceName(), "enter") << "autoPlay";
    EXPECT_EQ(managers[1]->getDocumentName(), "ccb/SampleNested.ccbi");
    EXPECT_EQ(AnimationManager::ofDocumentRoot(nested), managers[1]);
    EXPECT_EQ(managers[1]->getRunningSequenceName(), "pulse");
}

TEST_F(SampleLayoutTest, TheEnterTimelineSoundsNotifiesAndCompletesAtItsSteps) {
    RecordingDelegate delegate, nestedDelegate;
    reader->getAnimationManagers()[0]->setDelegate(&delegate);
    reader->getAnimationManagers()[1]->setDelegate(&nestedDelegate);
    // Has to exist before the stepping starts, as it only hears notifications posted while it is
    // observing.
    CcbNotificationRecorder notifications;
    auto* hero = outlet<SampleNode>("_hero");
    // A reference to the engine's list, so requests made during the later steps show up in it.
    const auto& audio = AudioEngine::getInstance()->getRequests();

    // These steps must not use up timeline time: the sound at step 3 below is counted from the
    // moment the root enters the scene.
    steps(3);
    EXPECT_EQ(hero->getPosition(), Vec2(100, 200)) << "nothing moves before the root runs";
    EXPECT_TRUE(audio.empty());

    runScene()->addChild(root);
    // Zero means not seen yet. Steps count from 1, so each variable keeps the first step at which
    // its event showed.
    int soundStep = 0, callbackStep = 0, completionStep = 0, nestedCompletionStep = 0;
    for (int step = 1; step <= 10; ++step) {
        director()->step(0.1f);
        if (!soundStep && !audio.empty()) soundStep = step;
        if (!callbackStep && !notifications.ids.empty()) callbackStep = step;
        if (!completionStep && !delegate.completed.empty()) completionStep = step;
        if (!nestedCompletionStep && !nestedDelegate.completed.empty()) nestedCompletionStep = step;
        if (step == 5) {
            // From (100, 200) to (300, 400), five of the ten steps lead to (200, 300). The
            // tolerance takes up the rounding of repeated 0.1f steps.
            EXPECT_TRUE(hero->getPosition().fuzzyEquals(Vec2(200, 300), 1e-3f)) << "half way at half time";
            EXPECT_EQ(hero->getOpacity(), 255);
        }
    }

    EXPECT_EQ(soundStep, 3);
    ASSERT_EQ(audio.size(), 1u);
    EXPECT_EQ(audio[0].kind, AudioEngine::Request::Kind::PlayEffect);
    EXPECT_EQ(audio[0].file, "sounds/sample.mp3");
    EXPECT_FLOAT_EQ(audio[0].volume, 0.5f);
    EXPECT_EQ(callbackStep, 6);
    EXPECT_EQ(notifications.ids, (std::vector<std::string>{"sampleEntered"}));
    // Ten steps of 0.1 make up the whole timeline.
    EXPECT_EQ(completionStep, 10);
    EXPECT_EQ(delegate.completed, (std::vector<std::string>{"enter"}));
    EXPECT_EQ(hero->getPosition(), Vec2(300, 400)) << "end values exactly";
    EXPECT_EQ(reader->getAnimationManager()->getRunningSequenceName(), "idle")
        << "the chained timeline follows";
    // The nested timeline runs on its own manager and reports to its own delegate, well before the
    // outer one ends.
    EXPECT_EQ(nestedCompletionStep, 4);
    EXPECT_EQ(nested->getScaleX(), 1.0f);
}

}  // namespace
