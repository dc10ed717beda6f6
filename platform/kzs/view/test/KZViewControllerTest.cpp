/*
 * Runs a RecordingController through layouts written as JSON into a temporary asset folder and
 * checks what it binds, loads, plays and reports. The fixture creates the controller, gives it
 * outlets and a menu handler, and keeps the nodes the layout assigns. Tests that need a live view
 * call show(), which reads the main layout, puts its view into a running scene and empties the
 * hook list. Time moves only through steps(), 0.1 s a step, so timeline lengths turn into step
 * counts. The hook strings recorded by the controller, compared as whole lists, prove both what
 * was called and in which order.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/base/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZCCBAnimationManager.h"
#include "kzs/view/KZEditBox.h"
#include "kzs/view/test/ViewTest.h"

namespace {

using viewtest::RecordingController;
using Hooks = std::vector<std::string>;

// The numbers here carry the timing tests: "wave" moves hero from x 0 to 100 in 1.0 s, so ten
// steps end it, and its callback at 0.5 s falls within six. "jump" animates the same node in the
// same layout, which makes it the candidate for a collision with "wave". A changed duration or key
// time needs the step counts changed with it.
const char* kMain = R"({
  "root": { "class": "PropertyLayer",
    "properties": [ { "name": "$backgroundMusic", "type": "string", "value": "music.mp3" } ],
    "children": [
      { "class": "PropertyNode", "id": "hero", "member": { "name": "_hero" },
        "properties": [ { "name": "$toolId", "type": "string", "value": "sponge" } ] },
      { "class": "MenuItemImage", "properties": [
        { "name": "block", "type": "block", "value": { "selector": "playPressed" } } ] },
      { "class": "Node", "member": { "name": "_dialogs" } }
    ] },
  "sequences": [
    { "name": "wave", "duration": 1.0,
      "tracks": [ { "node": "hero", "property": "position",
                    "keyframes": [ { "time": 0, "value": [0, 0] }, { "time": 1.0, "value": [100, 0] } ] } ],
      "callbacks": [ { "time": 0.5, "name": "heroWaved" } ] },
    { "name": "jump", "duration": 0.5,
      "tracks": [ { "node": "hero", "property": "scale",
                    "keyframes": [ { "time": 0, "value": [1, 1] }, { "time": 0.5, "value": [2, 2] } ] } ] }
  ]
})";

// A dialog layout named by its "$name", with a timeline "leave" and an automatic "enter".
std::string dialog(const std::string& name, bool popup) {
    // The name is spliced into the JSON unescaped, so it must hold no quotes or backslashes. The
    // popup flag goes in without quotes, as a JSON boolean.
    return R"({
  "root": { "class": "KZSubLayer", "id": "root",
    "properties": [ { "name": "$name", "type": "string", "value": ")" +
           name + R"(" },
                    { "name": "$isPopupDialog", "type": "check", "value": )" +
           (popup ? "true" : "false") + R"( } ] },
  "sequences": [
    { "name": "enter", "duration": 0.5, "autoPlay": true },
    { "name": "leave", "duration": 0.3 }
  ]
})";
}

// Holds one reference to the controller from SetUp to TearDown. The hero and dialogs pointers stay
// null until a layout is read; the outlet slots then fill them, without owning the nodes.
class ControllerTest : public viewtest::ViewTest {
protected:
    void SetUp() override {
        // The base has to run first: it makes the asset folder that writeAsset() writes into.
        viewtest::ViewTest::SetUp();
        writeAsset("ccb/main.ccbi", kMain);
        writeAsset("ccb/dialog.ccbi", dialog("dialog", true));
        writeAsset("ccb/panel.ccbi", dialog("panel", false));
        controller = RecordingController::create();
        // create() returns an autoreleased object, so without this reference the controller could
        // go away when the pool is drained in the middle of a test.
        controller->retain();
        // The slot stores the address of the fixture's pointer, so reading the layout writes the
        // node straight into hero; the same goes for dialogs.
        controller->addOutlet("_hero", std::make_unique<viewtest::NodeSlot>(&hero));
        controller->addOutlet("_dialogs", std::make_unique<viewtest::NodeSlot>(&dialogs));
        controller->addMenuHandler("playPressed", [this](engine::Ref*) { ++playPresses; });
    }

    void TearDown() override {
        // Gives back the reference from SetUp before the base resets the director and drains the
        // pool.
        controller->release();
        viewtest::ViewTest::TearDown();
    }

    // The controller's layout, shown in a running scene.
    void show() {
        ASSERT_TRUE(controller->initWithCcbNamed("ccb/main.ccbi"));
        runScene()->addChild(controller->getView());
        steps(1);  // past the after-transition hook
        // Drops "after transition" and whatever reading the layout recorded, so a test's expected
        // list starts with its own actions.
        controller->hooks.clear();
    }

    RecordingController* controller;
    engine::Node* hero = nullptr;
    engine::Node* dialogs = nullptr;
    int playPresses = 0;
};

TEST_F(ControllerTest, LayoutBindsOutletsAndSelectorsToTheController) {
    ASSERT_TRUE(controller->initWithCcbNamed("ccb/main.ccbi"));
    ASSERT_NE(hero, nullptr);
    // The layout says "$toolId"; the loader strips the '$', so the property is looked up as
    // "toolId".
    EXPECT_EQ(dynamic_cast<CCBDynamicProperties*>(hero)->getStringProperty("toolId"), "sponge");
    EXPECT_EQ(hero->getParent(), controller->getView());
    EXPECT_EQ(
        dynamic_cast<CCBDynamicProperties*>(controller->getView())->getStringProperty("backgroundMusic"),
        "music.mp3");
    EXPECT_EQ(controller->getView()->getViewController(), controller);
    EXPECT_TRUE(controller->callMenuHandlerNamed("playPressed", nullptr));
    EXPECT_EQ(playPresses, 1);
    EXPECT_FALSE(controller->callMenuHandlerNamed("unknownPressed", nullptr));
}

TEST_F(ControllerTest, LoadersAreRegisteredOnceBeforeTheFirstRead) {
    ASSERT_TRUE(controller->initWithCcbNamed("ccb/main.ccbi"));
    // A second read on the same controller must reuse the registered loaders: the counter in
    // registerCcbNodeLoaders() stays at 1.
    ASSERT_TRUE(controller->initWithCcbNamed("ccb/main.ccbi"));
    EXPECT_EQ(controller->loaderRegistrations, 1);
}

TEST_F(ControllerTest, LayoutThatCannotBeTheViewLeavesTheViewAlone) {
    // This file exists and has a root, but a plain Node does not serve as the controller's view,
    // so the read returns false and getView() remains null. The alert check stands before this
    // read and covers the missing file alone.
    writeAsset("ccb/node.ccbi", R"({ "root": { "class": "Node" } })");
    EXPECT_FALSE(controller->initWithCcbNamed("ccb/missing.ccbi"));
    EXPECT_TRUE(KZS::DiagnosticsRecord::instance().alerts().empty()) << "a missing layout is not an error";
    EXPECT_FALSE(controller->initWithCcbNamed("ccb/node.ccbi"));
    EXPECT_EQ(controller->getView(), nullptr);
}

TEST_F(ControllerTest, LoadedLayersAnnounceThemselvesAndUnloadByName) {
    show();
    std::vector<std::string> handlers;
    // The handler name is made of the layer's "$name" and "LayerLoaded", here "dialog" +
    // "LayerLoaded". Comparing the sender with the first child of dialogs also proves that the
    // layer is already attached when the handler runs.
    controller->addMenuHandler("dialogLayerLoaded", [&](engine::Ref* sender) {
        handlers.push_back(sender == dialogs->getChildren().front() ? "loaded with layer" : "loaded");
    });
    controller->addMenuHandler("dialogLayerUnloaded", [&](engine::Ref*) { handlers.push_back("unloaded"); });
    KZLayer* layer = controller->tryLoadLayer(dialogs, "ccb/dialog.ccbi", 100, false, false);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), dialogs);
    EXPECT_EQ(layer->getLocalZOrder(), 100);
    EXPECT_EQ(dynamic_cast<KZSubLayer*>(layer)->getCcbiFilename(), "ccb/dialog.ccbi");
    // Unloading goes by the "$name" value, not by the file name. The second call finds no such
    // layer left and returns false.
    EXPECT_TRUE(controller->tryUnloadLayer(dialogs, "dialog"));
    EXPECT_FALSE(controller->tryUnloadLayer(dialogs, "dialog"));
    EXPECT_EQ(dialogs->getChildrenCount(), 0u);
    // "dialog on" and "dialog off" appear because this layout sets "$isPopupDialog"; the panel
    // layout, which sets it to false, yields neither. The automatic "enter" asks for consent but
    // adds no "will start enter".
    EXPECT_EQ(controller->hooks,
              (Hooks{"loaded dialog", "dialog on", "can auto-play dialog", "unloaded dialog", "dialog off"}));
    EXPECT_EQ(handlers, (std::vector<std::string>{"loaded with layer", "unloaded"}));
}

TEST_F(ControllerTest, MissingLayerFileLoadsNothing) {
    show();
    EXPECT_EQ(controller->tryLoadLayer(dialogs, "ccb/CCBs/Scenes/nowhereBackground.ccbi", -1, false, false),
              nullptr);
    // A null parent is refused with a null result even though the file exists.
    EXPECT_EQ(controller->tryLoadLayer(nullptr, "ccb/dialog.ccbi", 0, false, false), nullptr);
    EXPECT_EQ(dialogs->getChildrenCount(), 0u);
}

TEST_F(ControllerTest, AsynchronousLayerIsPendingUntilTheNextFrame) {
    show();
    // The last argument asks for asynchronous loading. The layer comes back at once, already
    // built, but it gets its parent and its "loaded" hook only in the next step.
    KZLayer* layer = controller->tryLoadLayer(dialogs, "ccb/panel.ccbi", 0, false, true);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(controller->isLayerPending(layer));
    EXPECT_EQ(layer->getParent(), nullptr);
    steps(1);
    EXPECT_FALSE(controller->isLayerPending(layer));
    EXPECT_EQ(layer->getParent(), dialogs);
    EXPECT_EQ(controller->hooks, (Hooks{"loaded panel", "can auto-play panel"}));
}

TEST_F(ControllerTest, UnloadingAPendingLayerCancelsIt) {
    show();
    KZLayer* layer = controller->tryLoadLayer(dialogs, "ccb/panel.ccbi", 0, false, true);
    // Cancelling may drop the last other reference, and the test still reads the layer afterwards.
    layer->retain();
    // The pending layer is not yet a child of dialogs, so a search among the children alone would
    // miss it; the call must find it by name among the pending ones.
    EXPECT_TRUE(controller->tryUnloadLayer(dialogs, "panel"));
    steps(1);
    EXPECT_EQ(layer->getParent(), nullptr);
    // The layer is still retained here, so "leave" is missing because of the cancellation and not
    // because the layer was destroyed.
    EXPECT_FALSE(controller->hasAnimation("leave"));
    layer->release();

    KZLayer* unloaded = controller->tryLoadLayer(dialogs, "ccb/panel.ccbi", 0, false, true);
    unloaded->retain();
    controller->unloadLayer(unloaded);
    steps(1);
    EXPECT_EQ(unloaded->getParent(), nullptr) << "unloadLayer cancels a pending layer too";
    unloaded->release();
}

TEST_F(ControllerTest, AutomaticTimelineWaitsForTheControllersConsent) {
    show();
    controller->autoPlayAllowed = false;
    KZLayer* layer = controller->tryLoadLayer(dialogs, "ccb/panel.ccbi", 0, false, false);
    EXPECT_FALSE(controller->isAnimationRunning("enter"));
    // The flag is still false at this point: autoPlayLayer() starts the timeline directly,
    // whatever canAutoPlayLayer() would answer.
    controller->autoPlayLayer(layer);
    EXPECT_TRUE(controller->isAnimationRunning("enter"));
    controller->autoPlayAllowed = true;
    controller->tryLoadLayer(dialogs, "ccb/dialog.ccbi", 0, false, false);
    // Both layers under dialogs run a timeline of the same name, and the list shows one entry per
    // layout without merging them. No step has passed, so neither 0.5 s "enter" has ended.
    EXPECT_EQ(controller->getAnimationsRunningOnLayerAsString(dialogs), "enter, enter");
}

TEST_F(ControllerTest, RegistryKnowsTheTimelinesOfEveryLoadedLayout) {
    show();
    KZLayer* first = controller->tryLoadLayer(dialogs, "ccb/panel.ccbi", 0, false, false);
    KZLayer* second = controller->tryLoadLayer(dialogs, "ccb/panel.ccbi", 0, false, false);
    // The main layout is keyed by its file path and a sub layer by its "$name". A second layer
    // with a name already in use gets a suffix, so two panels become "panel" and "panel#2".
    EXPECT_EQ(controller->getAnimationManagerKeys(),
              (std::vector<std::string>{"ccb/main.ccbi", "panel", "panel#2"}));
    EXPECT_EQ(controller->getAnimationManager("panel#2")->getRootNode(), second);
    EXPECT_TRUE(controller->hasAnimation("wave"));
    EXPECT_FALSE(controller->hasAnimation("dance"));
    EXPECT_EQ(controller->getLayerForAnimation("wave"), controller->getView());
    controller->runAnimation("leave", second, false);
    EXPECT_EQ(controller->getAnimationManager("panel#2")->getRunningSequenceName(), "leave")
        << "a node picks the layout around it";
    EXPECT_NE(controller->getAnimationManager("panel")->getRunningSequenceName(), "leave");
    // With two layers of that name the call removes the first one only. The other keeps the key
    // "panel#2" and is not renumbered.
    controller->tryUnloadLayer(dialogs, "panel");
    EXPECT_EQ(controller->getAnimationManagerKeys(), (std::vector<std::string>{"ccb/main.ccbi", "panel#2"}));
    (void)first;
}

TEST_F(ControllerTest, TimelinesAreListedWithTheirPlaceLengthAndFollower) {
    // Covers the three cases of a follower: "a" names another timeline, "b" names none, and "loop"
    // names itself.
    writeAsset("ccb/chain.ccbi", R"({"root": {"class": "KZSubLayer", "properties": [
        {"name": "$name", "type": "string", "value": "chain"}]},
      "sequences": [{"name": "a", "duration": 1.5, "chainedSequence": "b"}, {"name": "b", "duration": 2},
                    {"name": "loop", "duration": 0.5, "chainedSequence": "loop"}]})");
    show();
    controller->tryLoadLayer(dialogs, "ccb/chain.ccbi", 0, false, false);
    const std::vector<CCBSequence> sequences = controller->getAnimationManager("chain")->getSequences();
    ASSERT_EQ(sequences.size(), 3u);
    // Pairs of own id and follower id. Ids are positions in the list, so "a" is 0 and leads to "b"
    // at 1, "b" has NO_CHAIN, and "loop" at 2 leads back to 2.
    const int expected[][2] = {{0, 1}, {1, CCBSequence::NO_CHAIN}, {2, 2}};
    for (std::size_t index = 0; index < sequences.size(); ++index) {
        EXPECT_EQ(sequences[index].sequenceId, expected[index][0]) << sequences[index].name;
        EXPECT_EQ(sequences[index].chainedSequenceId, expected[index][1]) << sequences[index].name;
    }
    EXPECT_FLOAT_EQ(sequences[0].duration, 1.5f);
}

TEST_F(ControllerTest, LayerDroppedElsewhereLeavesTheRegistry) {
    show();
    KZLayer* layer = controller->tryLoadLayer(dialogs, "ccb/panel.ccbi", 0, false, false);
    // Goes round the controller's unload calls on purpose; the registry has to notice the loss of
    // the layer by itself.
    layer->removeFromParent();
    steps(1);  // the read's autorelease lets go of it
    EXPECT_EQ(controller->getAnimationManagerKeys(), (std::vector<std::string>{"ccb/main.ccbi"}));
    EXPECT_FALSE(controller->hasAnimation("leave"));
}

TEST_F(ControllerTest, TimelineEndIsAnnouncedThenTheControllerMayIdle) {
    KZS::testing::NotificationRecorder recorder{"wave.end"};
    show();
    controller->runAnimation("wave", nullptr, false);
    EXPECT_TRUE(controller->isAnimationRunning("wave"));
    // Ten steps of 0.1 s cover the 1.0 s of "wave", so hero must stand on the last keyframe, (100,
    // 0).
    steps(10);
    EXPECT_FALSE(controller->isAnimationRunning("wave"));
    EXPECT_EQ(hero->getPosition(), engine::Vec2(100, 0));
    // The order matters: completion is reported first, and only then is the controller asked for
    // an idle animation.
    EXPECT_EQ(controller->hooks, (Hooks{"will start wave", "did complete wave", "idle"}));
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("notificationId"), "wave.end");
}

TEST_F(ControllerTest, CallbackKeyframePostsTheLayoutNotification) {
    std::vector<std::string> ids;
    engine::NotificationCenter::getInstance()->addObserver(
        this,
        [&](engine::Ref* object) {
            // The notification's object is a dictionary, and the name of the callback keyframe is
            // found in it under "notificationId".
            ids.push_back(dynamic_cast<engine::Dictionary*>(object)->valueForKey("notificationId"));
        },
        "CCBNotification");
    show();
    controller->runAnimation("wave", nullptr, false);
    // 0.6 s lies past the callback at 0.5 s and short of the end at 1.0 s, so exactly one id is
    // expected.
    steps(6);
    // The observer's lambda refers to the local ids, so it has to be removed before the test
    // returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    EXPECT_EQ(ids, (std::vector<std::string>{"heroWaved"}));
}

TEST_F(ControllerTest, StoppedTimelineReportsNoEnd) {
    show();
    controller->runAnimation("wave", nullptr, false);
    controller->stopAnimationIfRunning("wave");
    // 1.2 s is longer than "wave", so an end that was still scheduled would show up in the hooks
    // as "did complete wave" or "idle".
    steps(12);
    EXPECT_EQ(controller->hooks, (Hooks{"will start wave"}));
}

TEST_F(ControllerTest, CollidingTimelinesAreThoseOfTheSameLayout) {
    show();
    controller->tryLoadLayer(dialogs, "ccb/panel.ccbi", 0, false, false);  // its "enter" runs
    controller->runAnimation("wave", nullptr, false);
    engine::Node* view = controller->getView();
    // With true as last argument the call only tells whether something collides; with false it
    // also stops what does. "wave" is running, but asking on behalf of "wave" itself finds no
    // collision.
    EXPECT_FALSE(controller->resetCollidingAnimations("wave", view, true))
        << "the same timeline does not collide";
    EXPECT_TRUE(controller->resetCollidingAnimations("jump", view, true));
    EXPECT_TRUE(controller->isAnimationRunning("wave")) << "a check stops nothing";
    EXPECT_TRUE(controller->resetCollidingAnimations("jump", view, false));
    EXPECT_FALSE(controller->isAnimationRunning("wave"));
    EXPECT_TRUE(controller->isAnimationRunning("enter")) << "other layouts keep playing";
    // Once "wave" is stopped nothing in the view's own layout stands against "jump", though the
    // panel's "enter" is still running.
    EXPECT_FALSE(controller->resetCollidingAnimations("jump", view, true));
}

TEST_F(ControllerTest, TimelineRestartedOverAndOverIsOverwhelmed) {
    show();
    // The first run is a start, not a restart, so this loop stays one restart below the limit.
    // With a limit of 3, runs 0, 1 and 2 pass and the fourth run, below, tips it.
    for (int run = 0; run < KZViewController::OVERWHELMING_RESTARTS; ++run) {
        controller->runAnimation("wave", nullptr, false);
        EXPECT_FALSE(controller->isAnimationOverwhelmed("wave")) << "after run " << run;
    }
    controller->runAnimation("wave", nullptr, false);
    EXPECT_TRUE(controller->isAnimationOverwhelmed("wave"));
    steps(12);
    EXPECT_FALSE(controller->isAnimationOverwhelmed("wave")) << "an end clears it";
}

TEST_F(ControllerTest, PendingIdleAnimationIsForgottenWithTheForceRules) {
    controller->setPendingIdleAnimation("reactionGiggle");
    EXPECT_EQ(controller->getPendingIdleAnimation(), "reactionGiggle");
    controller->clearForceAnimationRules();
    EXPECT_EQ(controller->getPendingIdleAnimation(), "");
}

TEST_F(ControllerTest, NotifyPostsTheNameWithThePayload) {
    KZS::testing::NotificationRecorder recorder{"character.anystate.enter"};
    controller->notify("character.anystate.enter");
    engine::Dictionary* payload = engine::Dictionary::create();
    // The value comes first and the key second: "kitchen" is stored under "location".
    payload->setString("kitchen", "location");
    controller->notify("character.anystate.enter", payload);
    ASSERT_EQ(recorder.posts().size(), 2u);
    // A notification sent without a payload arrives with a null dictionary, not an empty one, so
    // observers have to expect null.
    EXPECT_EQ(recorder.posts()[0].dictionary, nullptr);
    EXPECT_EQ(recorder.posts()[1].value("location"), "kitchen");
}

TEST_F(ControllerTest, EnterTransitionIsFollowedByTheAfterTransitionHook) {
    // Does not use show(), which would take the step and clear the very hook under test.
    ASSERT_TRUE(controller->initWithCcbNamed("ccb/main.ccbi"));
    runScene()->addChild(controller->getView());
    controller->hooks.clear();
    EXPECT_TRUE(controller->hooks.empty());
    steps(1);
    EXPECT_EQ(controller->hooks, (Hooks{"after transition"}));
    // Another step adds nothing: the hook comes once per entry, not once per frame.
    steps(1);
    EXPECT_EQ(controller->hooks.size(), 1u);
}

TEST_F(ControllerTest, NewLayerIsBuiltButNotAttached) {
    show();
    KZLayer* layer = controller->newLayer("ccb/panel.ccbi", true, false);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), nullptr);
    // The layer has no parent yet but its root view is already tied to the controller.
    EXPECT_EQ(KZLayer::getRootView(layer)->getViewController(), controller);
    EXPECT_EQ(controller->newLayer("ccb/missing.ccbi", false, false), nullptr);
}

TEST_F(ControllerTest, NodeIsSeenWhenSomethingOfItShows) {
    engine::Node* parent = engine::Node::create();
    engine::Sprite* sprite = engine::Sprite::create();
    parent->addChild(sprite);
    EXPECT_TRUE(controller->isNodeSeen(parent));
    sprite->setOpacity(0);
    EXPECT_FALSE(controller->isNodeSeen(parent)) << "a transparent sprite is all it has";
    // A plain node has no opacity of its own that hides it here, so adding one makes the parent
    // count as seen again beside the transparent sprite.
    parent->addChild(engine::Node::create());
    EXPECT_TRUE(controller->isNodeSeen(parent));
    parent->setScaleY(0);
    EXPECT_FALSE(controller->isNodeSeen(parent));
    // The scale is restored so that the next check fails for the visibility flag alone.
    parent->setScaleY(1);
    parent->setVisible(false);
    EXPECT_FALSE(controller->isNodeSeen(parent));
    EXPECT_FALSE(controller->isNodeSeen(nullptr));
}

TEST_F(ControllerTest, SubLayerListAndEditBoxesOfTheView) {
    show();
    controller->tryLoadLayer(dialogs, "ccb/dialog.ccbi", 0, false, false);
    controller->tryLoadLayer(dialogs, "ccb/panel.ccbi", 0, false, false);
    // Sub layers are listed by "$name" in the order they were loaded, parted by a comma and a
    // space.
    EXPECT_EQ(controller->listOfAllSubLayers(), "dialog, panel");
    KZEditBox* box = KZEditBox::create();
    // The box sits below dialogs, not directly under the view, so the cleanup has to search deeper
    // than the view's own children.
    dialogs->addChild(box);
    box->beginEditing();
    controller->cleanupAllEditBoxesInView();
    EXPECT_FALSE(box->isEditing());
}

}  // namespace
