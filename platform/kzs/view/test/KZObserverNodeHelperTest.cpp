/*
 * Checks how a layout node answers notifications. A property named "on" plus a notification holds
 * a comma-separated list of actions, and the ending of an item selects its kind: sound, looped
 * sound, posted notification, message to descendants, particles, dialog, or a timeline when there
 * is no ending. The fixture loads one layout, picks up three of its nodes through outlets and
 * replaces the audio engine with a recorder. The tests then post notifications and look at running
 * timelines, played sounds, recorded posts and child counts.
 */
#include <string>
#include <vector>

#include "engine/nodes/ParticleSystem.h"
#include "kzs/NotificationCenter.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/AudioEngineInterface.h"
#include "kzs/view/KZGlow.h"
#include "kzs/view/test/ViewTest.h"

namespace {

using viewtest::PropertyNode;
using viewtest::RecordingController;

// Stands in for the audio engine and keeps each played sound as "path xcount", so one comparison
// covers file, order and repeat count.
class RecordingAudio : public AudioEngineInterface {
public:
    int playEffect(const char* file, int count, float) override {
        played.push_back(std::string(file) + " x" + std::to_string(count));
        // The id handed back is the number of sounds so far, so it starts at 1 and is never zero.
        return static_cast<int>(played.size());
    }
    void stopEffect(unsigned int) override {}
    void unloadEffect(const char*) override {}
    std::vector<std::string> played;
};

// A layout whose timeline "shake" belongs to the node's own document.
const char* kLayout = R"({
  "root": { "class": "PropertyLayer", "children": [
    { "class": "PropertyNode", "id": "bell", "member": { "name": "_bell" },
      "properties": [ { "name": "$ondoorBell", "type": "string", "value": "shake,ding.mp3,hum.mp3.loop,doorOpened.notification" } ],
      "children": [
        { "class": "PropertyNode", "member": { "name": "_listener" },
          "properties": [ { "name": "$onbell.inside", "type": "string", "value": "glow" } ] } ] },
    { "class": "PropertyNode", "member": { "name": "_bystander" },
      "properties": [ { "name": "$onbell.inside", "type": "string", "value": "glow" } ] } ] },
  "sequences": [ { "name": "shake", "duration": 0.5 }, { "name": "glow", "duration": 0.5 } ]
})";

class ObserverTest : public viewtest::ViewTest {
protected:
    void SetUp() override {
        viewtest::ViewTest::SetUp();
        writeAsset("ccb/bell.ccbi", kLayout);
        writeAsset("ding.mp3", "");
        writeAsset("hum.mp3", "");
        // Installed before the layout is loaded, so no sound can reach another engine.
        CCBDynamicProperties::m_audioEngine = &audio;
        controller = RecordingController::create();
        controller->retain();
        // Outlets have to be in place before initWithCcbNamed(), which fills the three pointers as
        // it meets the "member" names in the layout.
        controller->addOutlet("_bell", std::make_unique<viewtest::NodeSlot>(&bell));
        controller->addOutlet("_listener", std::make_unique<viewtest::NodeSlot>(&listener));
        controller->addOutlet("_bystander", std::make_unique<viewtest::NodeSlot>(&bystander));
        ASSERT_TRUE(controller->initWithCcbNamed("ccb/bell.ccbi"));
        runScene()->addChild(controller->getView());
        steps(1);
        // Loading and entering the stage have logged hooks of their own; each test starts with an
        // empty list.
        controller->hooks.clear();
    }

    void TearDown() override {
        controller->release();
        // The static pointer refers to a member of this fixture and must not outlive it.
        CCBDynamicProperties::m_audioEngine = nullptr;
        viewtest::ViewTest::TearDown();
    }

    RecordingAudio audio;
    RecordingController* controller;
    engine::Node* bell = nullptr;
    engine::Node* listener = nullptr;
    engine::Node* bystander = nullptr;
};

TEST_F(ObserverTest, ActionListOfTheNotificationRuns) {
    KZS::testing::NotificationRecorder recorder{"doorOpened"};
    KZLayer::notify("doorBell", nullptr);
    EXPECT_TRUE(controller->isAnimationRunning("shake"));
    EXPECT_EQ(controller->notificationForAnimation("shake"), "doorBell");
    const std::string resources = KZS::CMService::getResourcePath();
    // "hum.mp3.loop" plays hum.mp3, with the ending cut off and a count of 1000; a plain sound
    // gets a count of 1. Both are passed with the full resource path.
    EXPECT_EQ(audio.played,
              (std::vector<std::string>{resources + "ding.mp3 x1", resources + "hum.mp3 x1000"}));
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(KZGlow::atollnode(recorder.posts()[0].value("node")), bell) << "the payload names the node";
}

TEST_F(ObserverTest, APayloadPassedOnFromAnotherNotificationRunsTheActionsOfTheOneHeard) {
    engine::Dictionary* forwarded = engine::Dictionary::create();
    // The payload already carries the id of the notification it came from. The actions must go by
    // the name that was posted, "doorBell", and not by this older id.
    forwarded->setString("tool.touchEnded", "notificationId");
    KZS::NotificationData data;
    data.dictionary = forwarded;
    KZS::NotificationCenter::sharedNotificationCenter()->post("doorBell", data, nullptr);
    EXPECT_TRUE(controller->isAnimationRunning("shake"));
    EXPECT_EQ(controller->notificationForAnimation("shake"), "doorBell");
    EXPECT_EQ(forwarded->valueForKey("notificationId"), "tool.touchEnded")
        << "the sender's dictionary is left alone";
}

TEST_F(ObserverTest, SoundsThatCannotBeFoundAreSkipped) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(bell);
    // Replaces the layout's list; set from code, the name has no "$". Only ding.mp3 was written by
    // SetUp, so the first item is skipped and the list goes on to the second.
    properties->setProperty("ondoorBell", engine::String::create("missing.mp3,ding.mp3"));
    KZLayer::notify("doorBell", nullptr);
    EXPECT_EQ(audio.played.size(), 1u);
}

TEST_F(ObserverTest, SelfNotificationReachesOnlyTheNodesDescendants) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(bell);
    // The ending is cut off and "bell.inside" is handed down the tree, where the listener under
    // the bell answers with "glow". The recorder listens at the notification center and must stay
    // empty.
    properties->setProperty("ondoorBell", engine::String::create("bell.inside.selfNotification"));
    KZS::testing::NotificationRecorder recorder{"bell.inside"};
    KZLayer::notify("doorBell", nullptr);
    EXPECT_TRUE(controller->isAnimationRunning("glow"));
    EXPECT_EQ(controller->notificationForAnimation("glow"), "bell.inside");
    EXPECT_TRUE(recorder.posts().empty()) << "not posted to everybody";
}

TEST_F(ObserverTest, AnAddressedOnlyNodeHearsWhatIsSentToIt) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(bell);
    properties->setProperty("addressedOnly", true);
    properties->setProperty("toolId", engine::String::create("bell"));
    // Rings the bell with a payload addressed to the given toolId, or with an empty payload for
    // null. An addressed-only node needs a match, so a missing toolId is refused like a wrong one.
    const auto ring = [](const char* toolId) {
        engine::Dictionary* payload = engine::Dictionary::create();
        if (toolId) payload->setString(toolId, "toolId");
        KZLayer::notify("doorBell", payload);
    };
    ring("gong");
    ring(nullptr);
    EXPECT_FALSE(controller->isAnimationRunning("shake")) << "meant for another, or for nobody";
    ring("bell");
    EXPECT_TRUE(controller->isAnimationRunning("shake"));
}

TEST_F(ObserverTest, ParticlesStartBesideAVisibleNode) {
    writeAsset("spark.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>duration</key><real>-1</real></dict></plist>");
    auto* properties = dynamic_cast<CCBDynamicProperties*>(bell);
    properties->setProperty("ondoorBell", engine::String::create("spark.plist"));
    // Standalone particles become a sibling of the node instead of its child, which is why the
    // parent's children are counted.
    properties->setProperty("standaloneParticles", true);
    bell->setPosition(40, 60);
    engine::Node* parent = bell->getParent();
    const std::size_t before = parent->getChildrenCount();
    bell->setVisible(false);
    KZLayer::notify("doorBell", nullptr);
    EXPECT_EQ(parent->getChildrenCount(), before) << "no particles for a hidden node";
    bell->setVisible(true);
    KZLayer::notify("doorBell", nullptr);
    ASSERT_EQ(parent->getChildrenCount(), before + 1);
    // The new system was added last, so it is the parent's last child.
    auto* particles = dynamic_cast<engine::ParticleSystem*>(parent->getChildren().back());
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->getPosition(), engine::Vec2(40, 60)) << "at the node's anchor point, beside it";
    EXPECT_EQ(particles->getPositionType(), engine::ParticleSystem::PositionType::RELATIVE);
}

TEST_F(ObserverTest, LeavingTheStageEndsTheSubscriptions) {
    bell->removeFromParent();
    KZLayer::notify("doorBell", nullptr);
    EXPECT_FALSE(controller->isAnimationRunning("shake"));
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(ObserverTest, PostedNotificationCarriesItsName) {
    KZS::testing::NotificationRecorder recorder{"self.pressed"};
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setString("1", "count");
    // The helper adds the notification's name to a copy of the payload: receivers see
    // "notificationId" next to "count", while the caller's dictionary stays as it was.
    dynamic_cast<KZObserverNodeHelper*>(bell)->postNotification("self.pressed", bell, payload);
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("notificationId"), "self.pressed");
    EXPECT_EQ(recorder.posts()[0].value("count"), "1");
    EXPECT_EQ(payload->valueForKey("notificationId"), "") << "the caller's dictionary is left alone";
}

using GlowTest = viewtest::ViewTest;

TEST_F(GlowTest, PayloadTextTurnsBackOnlyIntoLiveLayoutNodes) {
    PropertyNode* node = PropertyNode::create();
    const std::string text = KZGlow::textOfNode(node);
    EXPECT_EQ(KZGlow::atollnode(text), node);
    char hex[32];
    std::snprintf(hex, sizeof hex, "%p", static_cast<void*>(node));
    EXPECT_EQ(KZGlow::atollnode(hex), node) << "the %p form too";
    // Being alive is not enough: a plain engine node is no layout node, so its text gives null.
    // Text that is not entirely a number, such as "12abc", is refused as well.
    EXPECT_EQ(KZGlow::atollnode(KZGlow::textOfNode(engine::Node::create())), nullptr) << "not a layout node";
    EXPECT_EQ(KZGlow::atollnode("12abc"), nullptr);
    EXPECT_EQ(KZGlow::atollnode(""), nullptr);
    // Only the pool owned the node, so draining frees it. The text now holds a dead address, and
    // the lookup has to answer null for it.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(KZGlow::atollnode(text), nullptr) << "a freed node is no node";
}

// A loader node opens a dialog on its name; the dialog closes itself after its last word.
TEST_F(ObserverTest, ALoaderNodeOpensADialogThatUnloadsItself) {
    writeAsset("ccb/dialog.ccbi", R"({"root": {"class": "KZSubLayer", "properties": [
        {"name": "$name", "type": "string", "value": "map"},
        {"name": "$oncloseMap", "type": "string", "value": "mapClosed.notification,self.unload"}]}})");
    auto* loader = dynamic_cast<CCBDynamicProperties*>(bystander);
    loader->setProperty("onmap.dialog", engine::String::create("ccb/dialog.ccbi"));
    // The handler was added after the node had come on stage, so the entry callback is run again
    // by hand before the notification is posted.
    dynamic_cast<KZObserverNodeHelper*>(bystander)->onEnterTransitionDidFinish();
    KZLayer::notify("map.dialog", nullptr);
    ASSERT_EQ(bystander->getChildrenCount(), 1u);
    steps(1);
    KZS::testing::NotificationRecorder recorder{"mapClosed"};
    KZLayer::notify("closeMap", nullptr);
    EXPECT_EQ(recorder.count("mapClosed"), 1u);
    // The dialog is gone as soon as notify() returns; no frame has to run first.
    EXPECT_EQ(bystander->getChildrenCount(), 0u);
}

}  // namespace
