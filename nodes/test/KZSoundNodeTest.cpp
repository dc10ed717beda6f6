/*
 * Checks the action lists of sound nodes, from splitting the text to the sounds, animations,
 * particles and notifications that it sets off. The first tests cover the string helpers alone;
 * the others put a node on stage, give it a list in its ongo property and post "go". The list is
 * read at each post, so a test can change it while the node listens. Later effects need steps:
 * screen states and volume ramps advance with the frames. Sounds go to a shared audio engine,
 * whose request log the tests inspect.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/ParticleSystem.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nodes/KZCcbParseHelper.h"
#include "nodes/KZSoundNode.h"
#include "nodes/test/NodeKitTest.h"

namespace {

using KZS::testing::NotificationRecorder;
using Names = std::vector<std::string>;
using Request = engine::AudioEngine::Request;

TEST(CcbParseHelperTest, SplitReadsLinesEndingAtTheSeparator) {
    // A separator ends a piece rather than standing between two: "a,b," gives two pieces and no
    // empty third, while ",a" starts with an empty one.
    const std::vector<std::pair<std::string, Names>> cases = {
        {"", {}}, {"a", {"a"}}, {"a,,b", {"a", "", "b"}}, {"a,b,", {"a", "b"}}, {",a", {"", "a"}}};
    for (const auto& [text, pieces] : cases) EXPECT_EQ(KZCcbParseHelper::split(text, ','), pieces) << text;
}

TEST(CcbParseHelperTest, PrefixSuffixAndRemoveSuffix) {
    EXPECT_TRUE(KZCcbParseHelper::comparePrefix("Animate(a)", "Animate("));
    EXPECT_FALSE(KZCcbParseHelper::comparePrefix("An", "Animate("));
    EXPECT_TRUE(KZCcbParseHelper::compareSuffix("x.mp3.loop", ".loop"));
    // The text is one character shorter than the suffix, so the length has to be checked before
    // the ends are compared.
    EXPECT_FALSE(KZCcbParseHelper::compareSuffix("mp3", ".mp3"));
    EXPECT_EQ(KZCcbParseHelper::removeSuffix("x.mp3.loop", ".loop"), "x.mp3");
    // The text is cut where the suffix is found, not only at the end, so what follows it is lost
    // as well.
    EXPECT_EQ(KZCcbParseHelper::removeSuffix("a.notification.b", ".notification"), "a");
    EXPECT_EQ(KZCcbParseHelper::removeSuffix("plain", ".loop"), "plain");
}

TEST(CcbParseHelperTest, PopsTakeEveryMatchOutOfTheList) {
    Names list = {"50.soundVolume", "walk", "50.soundVolume", "2.timeVolume"};
    // The matches are returned with their suffix still on and with duplicates kept; the list
    // itself is changed and keeps the order of the rest.
    EXPECT_EQ(KZCcbParseHelper::popFromList(list, ".soundVolume"),
              (Names{"50.soundVolume", "50.soundVolume"}));
    EXPECT_EQ(list, (Names{"walk", "2.timeVolume"}));

    list = {"Notify(open;close)", "done.notification", "idle", "done.notification"};
    // Here, too, suffix items keep their suffix, while a group is split at its semicolons and
    // loses its opener and closer.
    EXPECT_EQ(KZCcbParseHelper::popFromListNew(list, ".notification", "Notify(", ")"),
              (Names{"done.notification", "done.notification", "open", "close"}))
        << "suffix items come before group pieces";
    EXPECT_EQ(list, (Names{"idle"}));

    // The unclosed "Animate(" yields nothing, but it is still taken out of the list, so it cannot
    // be mistaken later for a plain name.
    list = {"Animate(walk;jump)", "Animate(", "idle"};
    EXPECT_EQ(KZCcbParseHelper::popFromListNew(list, "", "Animate(", ")"), (Names{"walk", "jump"}))
        << "an empty suffix matches nothing, a group without its closer gives no piece";
    EXPECT_EQ(list, (Names{"idle"}));
}

class SoundNodeTest : public nodetest::NodeKitTest {
protected:
    void SetUp() override {
        nodetest::NodeKitTest::SetUp();
        view = showEmptyView();
        // A fixed seed makes picks drawn from the drand48 family repeat from run to run.
        srand48(7);
    }

    // A sound node at (x, y) whose list for "go" is actions; it has entered the stage.
    KZSoundNode* soundNode(const std::string& actions, float x = 100, float y = 100) {
        KZSoundNode* node = KZSoundNode::create();
        // Set before place, so that the node finds the property when it enters and begins to
        // listen for "go".
        setText(node, "ongo", actions);
        place(node, view, x, y);
        return node;
    }

    static void post(const std::string& name) {
        KZS::NotificationCenter::sharedNotificationCenter()->post(name, nullptr);
    }

    static std::vector<Request> effectsPlayed() {
        std::vector<Request> played;
        // The engine logs other kinds of request too; only started effects count here.
        for (const Request& request : engine::AudioEngine::getInstance()->getRequests()) {
            if (request.kind == Request::Kind::PlayEffect) played.push_back(request);
        }
        return played;
    }

    static float volumeOf(KZSoundNode* node) {
        // Reads the first effect id without a check, so the node must have started a sound before
        // this is called.
        return qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->getEffectVolume(
            *node->getEffectIds().begin());
    }

    KZLayer* view = nullptr;
};

TEST_F(SoundNodeTest, ActionListGrammar) {
    // One row of the grammar: a list and what a single "go" must bring about. Empty soundsEither
    // means that no effect may start at all.
    struct Case {
        std::string actions;
        Names soundsEither;  // one of them plays, once
        bool loop;
        Names animations;
        Names notifications;
    };
    // The rows show how an item is sorted: ".loop" is stripped from the file name and becomes the
    // loop flag, a bare word counts as an animation, and volume items leave no trace here. A sound
    // file that cannot be found is dropped without turning into an animation.
    const std::vector<Case> cases = {
        {"sounds/a.mp3,sounds/b.mp3", {"sounds/a.mp3", "sounds/b.mp3"}, false, {}, {}},
        {"SoundRandom(sounds/a.mp3;sounds/b.mp3)", {"sounds/a.mp3", "sounds/b.mp3"}, false, {}, {}},
        {"sounds/x.mp3.loop", {"sounds/x.mp3"}, true, {}, {}},
        {"soundLoop(sounds/x.mp3.loop)", {"sounds/x.mp3"}, true, {}, {}},
        {"sounds/missing.mp3,Animate(walk;jump),idle", {}, false, {"walk", "jump", "idle"}, {}},
        {"Notify(open;close),done.notification", {}, false, {}, {"done", "open", "close"}},
        {"50.soundVolume,2.timeVolume", {}, false, {}, {}},
    };
    for (const Case& c : cases) {
        // The engine and the controller outlive each case, so their logs are emptied before the
        // next one.
        engine::AudioEngine::getInstance()->reset();
        controller->animationsRun.clear();
        NotificationRecorder recorder{"done", "open", "close"};
        soundNode(c.actions);
        post("go");

        const std::vector<Request> played = effectsPlayed();
        ASSERT_EQ(played.size(), c.soundsEither.empty() ? 0u : 1u) << c.actions;
        if (!played.empty()) {
            bool known = false;
            // The choice between the sounds is random, so a match with either one passes.
            for (const std::string& sound : c.soundsEither)
                known |= played[0].file == NODES_TEST_ASSETS "/" + sound;
            EXPECT_TRUE(known) << c.actions << " played " << played[0].file;
            EXPECT_EQ(played[0].loop, c.loop) << c.actions;
        }
        EXPECT_EQ(controller->animationsRun, c.animations) << c.actions;
        EXPECT_EQ(recorder.names(), c.notifications) << c.actions;
        // Takes the node off stage so that it stops listening; otherwise it would answer the "go"
        // of the next case as well.
        view->removeAllChildren();
    }
}

TEST_F(SoundNodeTest, NotificationsCarryTheNodeItselfAndRandomAnimationsRunOnlyOne) {
    NotificationRecorder recorder{"done"};
    KZSoundNode* node = soundNode("done.notification");
    std::vector<engine::Ref*> nodes;
    // The recorder is not enough here, since the test needs the object itself from the payload.
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        "done", this, [&](const std::string&, const KZS::NotificationData& data) {
            nodes.push_back(data.dictionary->objectForKey("node"));
        });
    post("go");
    // The observer writes to a local vector by reference, so it must be gone before that vector
    // is.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    EXPECT_EQ(nodes, (std::vector<engine::Ref*>{node})) << "the node goes as an object, not as address text";

    // The first node is still on stage and hears "go" too, but its list has no animation, so the
    // one run must come from this node.
    KZSoundNode* random = soundNode("Animate(walk;jump),idle");
    random->setProperty("useRandomAnimation", true);
    controller->animationsRun.clear();
    post("go");
    ASSERT_EQ(controller->animationsRun.size(), 1u);
}

TEST_F(SoundNodeTest, ParticlesStartOnlyWhileTheNodeIsSeenSoundsAlways) {
    KZSoundNode* node = soundNode("particles/sparks.plist,sounds/a.mp3");
    node->setVisible(false);
    post("go");
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(effectsPlayed().size(), 1u);
    node->setVisible(true);
    post("go");
    // Exactly one child: the post made while the node was hidden left no particle system behind to
    // appear later.
    ASSERT_EQ(node->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<engine::ParticleSystem*>(node->getChildren()[0]), nullptr);
}

TEST_F(SoundNodeTest, ScreenStatesFollowTheNodeInAndOutOfTheWindow) {
    NotificationRecorder recorder{"SoundStateInside", "SoundStateOutside", "SoundStateInsideOutside",
                                  "SoundStateOutsideInside"};
    KZSoundNode* node = soundNode("sounds/x.mp3.loop");
    post("go");
    EXPECT_TRUE(recorder.names().empty()) << "the first state is entered in the next frame";
    steps(1);
    EXPECT_EQ(recorder.names(), (Names{"SoundStateInside"}));
    post("go");
    steps(3);
    EXPECT_EQ(recorder.names(), (Names{"SoundStateInside"})) << "a second loop registers no states again";

    // Moves out through the left edge, back in, then out past the top. Each crossing is reported
    // once, and the second step after the last move adds nothing.
    node->setPosition(-50, 100);
    steps(1);
    node->setPosition(100, 100);
    steps(1);
    node->setPosition(100, 2000);
    steps(2);
    EXPECT_EQ(recorder.names(), (Names{"SoundStateInside", "SoundStateInsideOutside",
                                       "SoundStateOutsideInside", "SoundStateInsideOutside"}));
    EXPECT_EQ(node->getCurrentState(), SoundStateInsideOutside);

    NotificationRecorder outside{"SoundStateOutside"};
    // The first node also hears this "go", but its states are registered already and it stays
    // outside, so the one count belongs to the new node at x = 900.
    soundNode("sounds/a.mp3", 900, 100);
    post("go");
    steps(1);
    EXPECT_EQ(outside.count("SoundStateOutside"), 1u) << "a node that starts off screen enters state 1";
}

TEST_F(SoundNodeTest, VolumeChangesAtOnceOrInATenStepRamp) {
    KZSoundNode* node = soundNode("sounds/x.mp3.loop");
    post("go");
    steps(1);
    // The node goes on listening for "go"; only the text it will read has changed. The number is a
    // percentage, so 100 becomes a volume of 1.0.
    setText(node, "ongo", "100.soundVolume");
    post("go");
    steps(1);
    EXPECT_FLOAT_EQ(volumeOf(node), 1.0f);

    // From 1.0 to 0 over two seconds in ten changes: 0.1 less every 0.2 s, which is every second
    // step.
    setText(node, "ongo", "0.soundVolume,2.timeVolume");
    post("go");
    std::vector<float> heard;
    for (int step = 0; step < 20; ++step) {
        steps(1);
        // Read after the 2nd, 4th and so on up to the 20th step, once per change: the first value
        // is 0.9, the last 0.0.
        if (step % 2 == 1) heard.push_back(volumeOf(node));
    }
    const std::vector<float> ramp = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f};
    ASSERT_EQ(heard.size(), ramp.size());
    for (std::size_t k = 0; k < ramp.size(); ++k) EXPECT_NEAR(heard[k], ramp[k], 1e-4) << "step " << k + 1;
}

TEST_F(SoundNodeTest, LeavingTheScreenCancelsTheRestOfARamp) {
    NotificationRecorder recorder{"SoundStateInsideOutside"};
    KZSoundNode* node = soundNode("sounds/x.mp3.loop");
    post("go");
    steps(1);
    setText(node, "ongo", "100.soundVolume,2.timeVolume");
    post("go");
    // Four steps are 0.4 s of a two-second ramp, so the node leaves with much of the ramp still to
    // come.
    steps(4);
    node->setPosition(-100, 0);
    steps(1);
    EXPECT_EQ(recorder.count("SoundStateInsideOutside"), 1u);
    const float stopped = volumeOf(node);
    steps(20);
    EXPECT_FLOAT_EQ(volumeOf(node), stopped);
    // Shows that the ramp was cut short; had it already reached 1.0, the unchanged volume would
    // prove nothing.
    EXPECT_LT(stopped, 1.0f);
}

TEST_F(SoundNodeTest, LeavingTheStageStopsAndForgetsItsSounds) {
    KZSoundNode* node = soundNode("sounds/x.mp3.loop,sounds/a.mp3");
    post("go");
    // Looped sounds and plain ones are picked separately, so both start here, whereas two plain
    // sounds in a list would give one.
    EXPECT_EQ(engine::AudioEngine::getInstance()->getPlayingEffectCount(), 2u);
    // Keeps the node alive after removal so that its list of effect ids can still be read.
    node->retain();
    node->removeFromParent();
    EXPECT_EQ(engine::AudioEngine::getInstance()->getPlayingEffectCount(), 0u);
    EXPECT_TRUE(node->getEffectIds().empty()) << "a later volume change must not reach stopped sounds";
    node->release();
}

}  // namespace
