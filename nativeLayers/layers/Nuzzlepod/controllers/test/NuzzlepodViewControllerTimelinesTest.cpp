/*
 * Checks when a scene's timelines start, are refused and end, and how idle turns and tool
 * reactions pick what plays next. Each test shows a scene, calls it directly, moves time on by
 * steps and then reads the running timelines, the idle names or the notifications a recorder
 * caught. A recorder is set up before the call it watches. The step counts depend on the
 * timelines' lengths, landing on purpose just before or just past an end, so changing a length
 * means checking the counts again.
 */
#include <string>
#include <vector>

#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/test/SceneLifeEdition.h"

namespace {

using scenetest::LifeEdition;
using ::testing::_;
using ::testing::DoAll;
using ::testing::Return;
using ::testing::SetArgReferee;
using Recorder = KZS::testing::NotificationRecorder;

// Counts the calls a timeline's end brings, and what they carried.
class CallCounter : public engine::Ref {
public:
    void call(engine::Ref* argument) {
        ++calls;
        last = argument;
    }
    int calls = 0;
    // Not retained, so it serves to compare addresses and not to reach the object later.
    engine::Ref* last = nullptr;
};

class NuzzlepodViewControllerTimelinesTest : public scenetest::LifeSceneTest {};

TEST_F(NuzzlepodViewControllerTimelinesTest, ATimelineStartsOnlyPastTheGuards) {
    LifeEdition* scene = showLifeScene();
    Recorder recorder{"idleA.overwhelmed"};

    scene->runAnimation("noSuchTimeline", nullptr, false);
    EXPECT_FALSE(scene->isAnimationRunning("noSuchTimeline"));

    // Three steps in, lookDance is still playing, so the request for idleA meets an occupied layer
    // and is dropped.
    scene->runAnimation("lookDance", nullptr, false);
    steps(3);
    scene->runAnimation("idleA", nullptr, false);
    EXPECT_TRUE(scene->isAnimationRunning("lookDance")) << "a non-interruptable timeline holds its layer";
    EXPECT_FALSE(scene->isAnimationRunning("idleA"));
    scene->runAnimation("lookDance", nullptr, false);
    // Eleven steps have passed since the first start but only eight since the second request; a
    // restart would have left the timeline still running here.
    steps(8);
    EXPECT_FALSE(scene->isAnimationRunning("lookDance")) << "running, it was not restarted without a node";

    engine::Node* look = scene->getOutlet("_character")->getChildren()[0];
    // With a node given, a running timeline does restart. The first call starts it and the next
    // three restart it without a post; the fifth call, the fourth restart, brings the
    // notification. No steps run in between, since an ending would break the row.
    for (int start = 0; start < 4; ++start) scene->runAnimation("idleA", look, false);
    EXPECT_TRUE(recorder.posts().empty());
    scene->runAnimation("idleA", look, false);
    EXPECT_EQ(recorder.posts().size(), 1u) << "restarted three times without ending";
}

TEST_F(NuzzlepodViewControllerTimelinesTest, TheTestersMenuRunsATimelineThroughTheSameGuards) {
    LifeEdition* scene = showLifeScene();
    scene->runAnimation("lookDance", nullptr, false);
    scene->runAnimationFromMenu(nullptr, "idleA");
    EXPECT_FALSE(scene->isAnimationRunning("idleA"));
    // Long enough for lookDance to end, after which the same menu call is accepted.
    steps(12);
    scene->runAnimationFromMenu(nullptr, "idleA");
    EXPECT_TRUE(scene->isAnimationRunning("idleA"));
}

TEST_F(NuzzlepodViewControllerTimelinesTest,
       TheStartOfANonInterruptableTimelineBlocksRoomMovesAndTheSleepExitAnnouncesItsEnd) {
    LifeEdition* scene = showLifeScene();
    Recorder recorder{"blockLocationChange.start", "sleepSoonOver"};
    // No steps separate the three starts, so lookDance is still running when celebrate starts.
    // That is why celebrate posts although danceMove, started with nothing on the pet, did not.
    scene->runAnimation("danceMove", nullptr, false);
    EXPECT_EQ(recorder.count("blockLocationChange.start"), 0u) << "none runs on the pet";
    scene->runAnimation("lookDance", nullptr, false);
    EXPECT_EQ(recorder.count("blockLocationChange.start"), 1u) << "the one starting on the pet";
    scene->runAnimation("celebrate", nullptr, false);
    EXPECT_EQ(recorder.count("blockLocationChange.start"), 2u)
        << "one runs on the pet, wherever this one runs";
    // The start hook is called directly, so the notification is tested without playing a timeline.
    scene->animationWillStart("skipSleepExit");
    ASSERT_EQ(recorder.count("sleepSoonOver"), 1u);
    EXPECT_EQ(recorder.posts().back().value("notificationId"), "sleepSoonOver");
}

TEST_F(NuzzlepodViewControllerTimelinesTest,
       CallbacksFiledForATimelineRunOnceAtItsEndAndSequenceEndsNameTheRoom) {
    LifeEdition* scene = showLifeScene();
    auto* first = new CallCounter;
    auto* second = new CallCounter;
    engine::Ref* argument = keep(engine::Dictionary::create());
    // The cast turns a member of CallCounter into one of its base class, which is valid only while
    // the target filed with it really is a CallCounter.
    const auto method = static_cast<NuzzlepodViewController::AnimationCallback>(&CallCounter::call);
    scene->addAnimationCallback("idleB", first, method, argument);
    scene->addAnimationCallback("idleB", second, method, nullptr);
    // One reference comes from new and one from the filing. The count falls back to 1 after the
    // end, and the test then gives up its own reference.
    EXPECT_EQ(first->getReferenceCount(), 2u) << "held until the timeline ends";
    Recorder recorder{"idleB.kitchen.end"};

    scene->runAnimation("idleB", nullptr, false);
    steps(11);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(first->last, argument);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(recorder.count("idleB.kitchen.end"), 1u);
    EXPECT_EQ(first->getReferenceCount(), 1u);

    // The second run reaches its end with nothing filed any more, so both counts stay at 1.
    scene->runAnimation("idleB", nullptr, false);
    steps(11);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1);
    first->release();
    second->release();
}

// Sees, when its call runs, whether the game-over dialog was asked for already.
class DialogProbe : public engine::Ref {
public:
    explicit DialogProbe(Recorder& recorder) : m_recorder(recorder) {}
    void call(engine::Ref*) { dialogsBefore = static_cast<int>(m_recorder.count("loadMiniGameDialog")); }
    // Stays -1 if the call never comes, which keeps that case apart from a call that found no
    // dialog request.
    int dialogsBefore = -1;

private:
    Recorder& m_recorder;
};

TEST_F(NuzzlepodViewControllerTimelinesTest, FiledCallbacksRunBeforeTheScenesOwnReactionToATimelinesEnd) {
    LifeEdition* scene = showLifeScene();
    Recorder recorder{"loadMiniGameDialog"};
    auto* probe = new DialogProbe(recorder);
    scene->addAnimationCallback("closePlayOnDialog", probe,
                                static_cast<NuzzlepodViewController::AnimationCallback>(&DialogProbe::call),
                                nullptr);
    // The end is reported by hand. A probe value of 0 proves both that the callback ran and that
    // it ran before the dialog was asked for.
    scene->animationDidComplete("closePlayOnDialog");
    EXPECT_EQ(probe->dialogsBefore, 0);
    EXPECT_EQ(recorder.count("loadMiniGameDialog"), 1u) << "the game-over dialog follows";
    probe->release();
}

TEST_F(NuzzlepodViewControllerTimelinesTest, CallbacksStillFiledWhenTheSceneLeavesAreLetGo) {
    LifeEdition* scene = showLifeScene();
    auto* waiting = new CallCounter;
    scene->addAnimationCallback("idleB", waiting,
                                static_cast<NuzzlepodViewController::AnimationCallback>(&CallCounter::call),
                                nullptr);
    // The swap gets two steps to take effect. The scene must then drop its reference without
    // making the call, as the timeline never ended.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    steps(2);
    EXPECT_EQ(waiting->getReferenceCount(), 1u);
    EXPECT_EQ(waiting->calls, 0);
    waiting->release();
}

// Idle turns

TEST_F(NuzzlepodViewControllerTimelinesTest, AnIdleTurnPlaysTheModelsChoiceAfterASecondAndReportsANewMood) {
    LifeEdition* scene = showLifeScene();
    wait(2);
    // The model answers twice in one call: the mood goes out through the first argument, the
    // timeline's name is returned.
    ON_CALL(model, getIdleAnimation(_)).WillByDefault(DoAll(SetArgReferee<0>("happy"), Return("idleA")));
    Recorder recorder{"logAnalyticsEvent"};
    scene->runIdleAnimation();
    // Nine steps fall short of the second's delay and the two after them pass it.
    steps(9);
    EXPECT_FALSE(scene->isAnimationRunning("idleA"));
    steps(2);
    EXPECT_TRUE(scene->isAnimationRunning("idleA"));
    EXPECT_EQ(scene->getCurrentIdleAnimation(), "idleA");
    ASSERT_EQ(recorder.posts().size(), 1u);
    EXPECT_EQ(recorder.posts()[0].value("eventName"), "Mood_Changed");
    EXPECT_EQ(recorder.posts()[0].value("Mood_Name"), "happy");

    steps(10);
    EXPECT_EQ(scene->getCurrentIdleAnimation(), "") << "cleared when it completed";
    scene->runIdleAnimation();
    // Covers the delay and a new start of idleA. The recorder still holds the first report, so a
    // size of 1 means no second one.
    steps(12);
    EXPECT_EQ(recorder.posts().size(), 1u) << "the same mood is not reported again";
}

TEST_F(NuzzlepodViewControllerTimelinesTest, AnIdleTurnWaitsWhileThePetIsHiddenOrBusy) {
    LifeEdition* scene = showLifeScene();
    ON_CALL(model, getIdleAnimation(_)).WillByDefault(Return("idleA"));
    engine::Node* character = scene->getOutlet("_character");
    character->setVisible(false);
    // With a delay of 0 the turn is decided within the call, so no steps are needed before
    // looking.
    scene->runIdleAnimationAfterDelay(0);
    EXPECT_FALSE(scene->isAnimationRunning("idleA"));
    character->setVisible(true);
    scene->runAnimation("lookDance", nullptr, false);
    scene->runIdleAnimationAfterDelay(0);
    EXPECT_FALSE(scene->isAnimationRunning("idleA")) << "a non-interruptable timeline runs on the pet";
    steps(11);
    scene->runIdleAnimationAfterDelay(0);
    EXPECT_TRUE(scene->isAnimationRunning("idleA"));
}

TEST_F(NuzzlepodViewControllerTimelinesTest,
       AToolReactionReplacesAPlayingIdleAfterAShortWhileOrWaitsForTheNextTurn) {
    LifeEdition* scene = showLifeScene();
    ON_CALL(model, getIdleAnimation(_)).WillByDefault(Return("idleA"));
    ON_CALL(model, getToolReaction("brush")).WillByDefault(Return("reaction"));
    ON_CALL(model, getToolReaction("sponge")).WillByDefault(Return("noSuchTimeline"));

    scene->runToolReaction("sponge");
    EXPECT_EQ(scene->getPendingIdleAnimation(), "") << "a reaction without a timeline is ignored";
    // No idle is playing, so the reaction is only stored. The next turn takes it ahead of the
    // model's idleA and clears the stored name.
    scene->runToolReaction("brush");
    EXPECT_EQ(scene->getPendingIdleAnimation(), "reaction");
    scene->runIdleAnimation();
    steps(2);
    EXPECT_TRUE(scene->isAnimationRunning("reaction")) << "the next turn plays it, after 0.1 s";
    EXPECT_EQ(scene->getPendingIdleAnimation(), "");
    steps(10);

    scene->runIdleAnimationAfterDelay(0);
    ASSERT_TRUE(scene->isAnimationRunning("idleA"));
    // Now an idle is playing, so the reaction cuts in without a new turn: not yet after two steps,
    // but after five.
    scene->runToolReaction("brush");
    steps(2);
    EXPECT_TRUE(scene->isAnimationRunning("idleA"));
    steps(3);
    EXPECT_TRUE(scene->isAnimationRunning("reaction")) << "forced 0.3 s after, the idle reset";
    EXPECT_EQ(scene->getCurrentIdleAnimation(), "reaction");
}

}  // namespace
