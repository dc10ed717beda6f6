/*
 * Drives the engine's scheduler in steps of known length and checks when callbacks fire, in what
 * order, with what elapsed time, and when they stop. A typical test hands a timer to the
 * scheduler, advances time through the director and compares what the callbacks left behind. Where
 * exact step numbers matter, the fixture raises the recorder's counter and the recorder copies it
 * into each firing. Helper classes that put another base in front of Ref or Node check that a
 * target is recognised whichever pointer names it. Other tests cover node lifecycles and work
 * queued from a second thread.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EngineTest.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "kzs/testing/ExpectedAssertions.h"

using namespace engine;

namespace {

// Remembers at which step each timer fired.
class Recorder : public Ref {
public:
    void tick(float dt) { fired.push_back({"tick", step, dt}); }
    void other(float dt) { fired.push_back({"other", step, dt}); }

    struct Firing {
        std::string name;
        int step;
        float dt;
    };
    std::vector<Firing> fired;
    int step = 0;
};

// A second base in front of Node, as classes that are cross-cast to interfaces have.
class Interface {
public:
    virtual ~Interface() = default;
    virtual int answer() const { return 42; }
};

class Ticker : public Interface, public Node {
public:
    static Ticker* create() { return createAutoreleased<Ticker>(); }
    void tick(float) { ++ticks; }
    void once(float) { ++onces; }
    int ticks = 0;
    int onces = 0;
};

// Ref behind another base: its Ref part does not start where the object does.
class Behind : public Interface, public Ref {
public:
    // Adds 42 through a virtual call, so the sum comes out right only if the callback got a
    // correctly adjusted object pointer.
    void tick(float) { ticks += answer(); }
    void other(float) {}
    int ticks = 0;
};

class FurtherBehind : public Behind {};

class SchedulerTest : public engine::testing::EngineTest {
protected:
    Scheduler* scheduler() { return director()->getScheduler(); }

    // Counts first and steps second, so the first step is number 1; the other way round each
    // firing would be recorded one step early. Steps are 0.1 s, so a 0.5 s period ends at step 5.
    void stepRecorded(int count) {
        for (int index = 0; index < count; ++index) {
            ++recorder.step;
            director()->step(0.1f);
        }
    }

    std::vector<int> stepsOf(const std::string& name) const {
        std::vector<int> result;
        for (const auto& firing : recorder.fired)
            if (firing.name == name) result.push_back(firing.step);
        return result;
    }

    Recorder recorder;
};

// A timer whose callback holds the last reference to a node: the node goes with the timer
// and unschedules its own timers meanwhile.
TEST_F(SchedulerTest, ATimerMayTakeTheLastNodeWithItWhenItIsRemoved) {
    Ticker* held = Ticker::create();
    // This extra reference outlives the drain below, which drops the one the pool held from
    // create, and the shared pointer then takes it over.
    held->retain();
    AutoreleasePool::instance().drain();
    scheduler()->schedule(&Ticker::tick, held, 0.1f, false);
    std::shared_ptr<Ticker> owner(held, [](Ticker* node) { node->release(); });
    int fired = 0;
    // Repeat 0 means a single firing, so the scheduler drops this timer, and the captured owner
    // with it, during the first step.
    scheduler()->schedule([owner, &fired](float) { ++fired; }, &recorder, 0.1f, 0, 0, false, "once");
    owner.reset();
    director()->step(0.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(scheduler()->isScheduled("once", &recorder));
    // The node's own 0.1 s timer would be due again here, so a leftover entry would call into a
    // destroyed node.
    director()->step(0.1f);
    EXPECT_EQ(fired, 1);
}

// With no delay the first firing waits a full interval; with one it comes when the delay is over.
// A delay of 1.0 s and an interval of 0.5 s thus give steps 10 and 15, not 15 and 20.
TEST_F(SchedulerTest, FiresAtTheStepThatReachesDelayAndInterval) {
    struct Case {
        float interval;
        unsigned int repeat;
        float delay;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {1.0f, kRepeatForever, 0, {10, 20, 30}},
        {0.3f, 2, 0, {3, 6, 9}},    // repeat counts the firings after the first
        {0, 0, 0.5f, {5}},          // once
        {0, 0, 0, {1}},             // once on the next step
        {0.5f, 1, 1.0f, {10, 15}},  // first after the delay, then every interval
        {0, kRepeatForever, 0, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
    };
    for (const Case& c : cases) {
        recorder.fired.clear();
        recorder.step = 0;
        scheduler()->schedule(&Recorder::tick, &recorder, c.interval, c.repeat, c.delay, false);
        stepRecorded(30);
        EXPECT_EQ(stepsOf("tick"), c.expected)
            << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay;
        // A timer that repeats forever is still registered here; left in place, the next case
        // would re-schedule it instead of starting fresh.
        scheduler()->unscheduleAllForTarget(&recorder);
    }
}

TEST_F(SchedulerTest, PassesTheTimeSinceThePreviousFiring) {
    scheduler()->schedule(&Recorder::tick, &recorder, 0.5f, false);
    scheduler()->schedule(
        [this](float dt) {
            recorder.fired.push_back({"frame", recorder.step, dt});
        },
        &recorder, 0, false, "frame");
    stepRecorded(5);
    ASSERT_EQ(stepsOf("tick"), std::vector<int>{5});
    for (const auto& firing : recorder.fired) {
        float expected = firing.name == "tick" ? 0.5f : 0.1f;
        EXPECT_FLOAT_EQ(firing.dt, expected) << firing.name << " at step " << firing.step;
    }
}

// A step of 3.5 s contains the due times 1, 2 and 3, hence three calls within one step. The second
// timer is due as often but has repeat 1, one firing plus one repeat, so it stops after two.
TEST_F(SchedulerTest, OneLongStepFiresEveryDueRepeat) {
    scheduler()->schedule(&Recorder::tick, &recorder, 1.0f, kRepeatForever, 0, false);
    scheduler()->schedule(&Recorder::other, &recorder, 1.0f, 1, 0, false);
    ++recorder.step;
    director()->step(3.5f);
    EXPECT_EQ(stepsOf("tick").size(), 3u);
    EXPECT_EQ(stepsOf("other").size(), 2u);
}

TEST_F(SchedulerTest, TimersFireInTheOrderTheyWereFirstScheduledAfterPerFrameUpdates) {
    std::vector<std::string> order;
    Recorder first, second;
    scheduler()->schedule([&](float) { order.push_back("second timer"); }, &second, 0, false, "t");
    scheduler()->schedule([&](float) { order.push_back("first timer"); }, &first, 0, false, "t");
    scheduler()->scheduleUpdateCallback([&](float) { order.push_back("update 5"); }, &first, 5, false);
    // Scheduled after priority 5 yet expected before it: lower numbers run first.
    scheduler()->scheduleUpdateCallback([&](float) { order.push_back("update -1"); }, &second, -1, false);
    // Re-scheduling keeps the place in the order.
    scheduler()->schedule([&](float) { order.push_back("second timer"); }, &second, 0, false, "t");
    director()->step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"update -1", "update 5", "second timer", "first timer"}));
}

// Seven steps use up 0.7 s of the first period. The new 0.5 s period starts from zero, so firings
// fall at 7 + 5 = 12 and at 17, and the next, 22, lies beyond the 20 steps run. Carrying the 0.7 s
// over would fire at step 8.
TEST_F(SchedulerTest, ReschedulingUpdatesTheTimerAndRestartsItsPeriod) {
    scheduler()->schedule(&Recorder::tick, &recorder, 1.0f, false);
    stepRecorded(7);
    scheduler()->schedule(&Recorder::tick, &recorder, 0.5f, false);
    stepRecorded(13);
    EXPECT_EQ(stepsOf("tick"), (std::vector<int>{12, 17}));
    EXPECT_TRUE(scheduler()->isScheduled(&Recorder::tick, &recorder));
}

TEST_F(SchedulerTest, ACallbackCanRescheduleOrUnscheduleItself) {
    int calls = 0;
    // Fires every 0.1 s once, then re-schedules itself every 1.0 s, then stops itself.
    scheduler()->schedule(
        [&](float) {
            ++calls;
            // The inner callback refers to the counter and the test directly, not to the outer
            // closure, which this call replaces while it is still running.
            if (calls == 1)
                scheduler()->schedule(
                    [&](float) {
                        ++calls;
                        scheduler()->unschedule("self", &recorder);
                    },
                    &recorder, 1.0f, false, "self");
        },
        &recorder, 0.1f, false, "self");
    steps(1);
    EXPECT_EQ(calls, 1);
    // Steps 2 to 10 cover 0.9 s of the new period; the eleventh completes it.
    steps(9);
    EXPECT_EQ(calls, 1) << "the new period starts counting after the step it was set in";
    steps(1);
    EXPECT_EQ(calls, 2);
    steps(20);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(scheduler()->isScheduled("self", &recorder));
}

TEST_F(SchedulerTest, AMemberTimerIsKnownByItsMemberAndObjectWhereverRefSits) {
    Behind behind;
    FurtherBehind further;
    scheduler()->schedule(&Behind::tick, &behind, 0, false);
    // The same member through a pointer to a member of the derived class.
    void (FurtherBehind::*derived)(float) = &FurtherBehind::tick;
    // Set here with the derived member type, this timer is later looked up and ended as Behind's
    // member, and both spellings must mean the same timer.
    scheduler()->schedule(derived, &further, 0, false);
    director()->step(0.1f);
    EXPECT_EQ(behind.ticks, 42) << "called on the object itself";
    EXPECT_EQ(further.ticks, 42);

    EXPECT_TRUE(scheduler()->isScheduled(&Behind::tick, &behind));
    EXPECT_FALSE(scheduler()->isScheduled(&Behind::other, &behind));
    EXPECT_TRUE(scheduler()->isScheduled(&Behind::tick, static_cast<Behind*>(&further)));
    scheduler()->unschedule(&Behind::other, &behind);
    scheduler()->unschedule(&Behind::tick, &further);
    EXPECT_TRUE(scheduler()->isScheduled(&Behind::tick, &behind));
    EXPECT_FALSE(scheduler()->isScheduled(derived, &further));
    scheduler()->unschedule(&Behind::tick, &behind);
    EXPECT_FALSE(scheduler()->isScheduled(&Behind::tick, &behind));
    director()->step(0.1f);
    EXPECT_EQ(behind.ticks + further.ticks, 84);
}

TEST_F(SchedulerTest, AllOfAnObjectsTimersEndWhereverItsRefSits) {
    Behind behind;
    scheduler()->schedule(&Behind::tick, &behind, 0, false);
    scheduler()->schedule([&](float) { ++behind.ticks; }, &behind, 0, false, "plain");
    scheduler()->unscheduleAllForTarget(&behind);
    EXPECT_FALSE(scheduler()->isScheduled(&Behind::tick, &behind));
    EXPECT_FALSE(scheduler()->isScheduled("plain", &behind));
    director()->step(0.1f);
    EXPECT_EQ(behind.ticks, 0);
}

// Paused through one pointer, held through any other: member timers, keyed ones and the update.
TEST_F(SchedulerTest, PausingAnObjectHoldsAllItsTimersWhereverItsRefSits) {
    Behind behind;
    scheduler()->schedule(&Behind::tick, &behind, 0, false);
    int keyed = 0, updates = 0;
    scheduler()->schedule([&](float) { ++keyed; }, &behind, 0, false, "keyed");
    scheduler()->scheduleUpdateCallback([&](float) { ++updates; }, &behind, 0, false);
    Ref* ref = &behind;
    // The first round pauses through the object and resumes through its Ref part, the second swaps
    // them, so both addresses must lead to the same paused state.
    for (const bool throughRef : {false, true}) {
        const char* through = throughRef ? "through its Ref part" : "through the object";
        throughRef ? scheduler()->pauseTarget(ref) : scheduler()->pauseTarget(&behind);
        EXPECT_TRUE(scheduler()->isTargetPaused(&behind)) << through;
        EXPECT_TRUE(scheduler()->isTargetPaused(ref)) << through;
        director()->step(0.1f);
        EXPECT_EQ(behind.ticks + keyed + updates, 0) << through;
        throughRef ? scheduler()->resumeTarget(&behind) : scheduler()->resumeTarget(ref);
        EXPECT_FALSE(scheduler()->isTargetPaused(&behind)) << through;
        // One step adds 1 to each plain counter and 42 to ticks, hence the factor below.
        director()->step(0.1f);
        EXPECT_EQ(keyed, updates) << through;
        EXPECT_EQ(behind.ticks, 42 * keyed) << through;
        behind.ticks = keyed = updates = 0;
    }
    EXPECT_TRUE(scheduler()->isScheduled("keyed", ref));
    scheduler()->unschedule("keyed", ref);
    EXPECT_FALSE(scheduler()->isScheduled("keyed", &behind));
    scheduler()->unscheduleUpdate(ref);
    scheduler()->unscheduleAllForTarget(&behind);
}

// A node whose Node part is not first: what it schedules under its own type pauses with it.
TEST_F(SchedulerTest, ANodeBehindAnotherBasePausesTheTimersItKeyedItself) {
    Scene* scene = runScene();
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    // The scheduler receives a Ticker pointer here, while pause, resume and cleanup act from the
    // Node part at another address.
    scheduler()->schedule([ticker](float dt) { ticker->tick(dt); }, ticker, 0, false, "keyed");
    EXPECT_TRUE(ticker->isScheduled("keyed"));
    ticker->pause();
    steps(2);
    EXPECT_EQ(ticker->ticks, 0);
    ticker->resume();
    steps(2);
    EXPECT_EQ(ticker->ticks, 2);
    ticker->removeFromParent();
    EXPECT_FALSE(scheduler()->isScheduled("keyed", ticker)) << "cleanup ends it";
}

TEST_F(SchedulerTest, ATimerScheduledDuringAStepStartsWithTheNextStep) {
    scheduler()->schedule(
        [&](float) { scheduler()->schedule(&Recorder::other, &recorder, 0, 0, 0.1f, false); }, &recorder, 0,
        0, 0, false, "starter");
    // The starter fires in step 1. The 0.1 s delay it sets would already be over if that step's
    // time counted, but counting begins with step 2.
    stepRecorded(3);
    EXPECT_EQ(stepsOf("other"), std::vector<int>{2});
}

TEST_F(SchedulerTest, PausedTargetsHoldStillAndResumeWhereTheyWere) {
    scheduler()->schedule(&Recorder::tick, &recorder, 1.0f, false);
    stepRecorded(5);
    scheduler()->pauseTarget(&recorder);
    EXPECT_TRUE(scheduler()->isTargetPaused(&recorder));
    // Paused time does not count: 0.5 s before the pause and 0.5 s after it make up the period,
    // which ends at step 5 + 20 + 5 = 30.
    stepRecorded(20);
    scheduler()->resumeTarget(&recorder);
    stepRecorded(5);
    EXPECT_EQ(stepsOf("tick"), std::vector<int>{30});
}

TEST_F(SchedulerTest, APausedStateEndsWithTheTargetsLastTimer) {
    // The last argument sets the target paused from the start, a state that must not outlive the
    // timer removed next.
    scheduler()->schedule(&Recorder::tick, &recorder, 0, true);
    scheduler()->unscheduleAllForTarget(&recorder);
    // A later target at the same address must not start paused.
    scheduler()->schedule(&Recorder::tick, &recorder, 0, false);
    stepRecorded(1);
    EXPECT_EQ(stepsOf("tick"), std::vector<int>{1});
}

TEST_F(SchedulerTest, NodeTimersRunOnlyWhileTheNodeRuns) {
    Scene* scene = runScene();
    Node* node = Node::create();
    // This reference carries the node through both removals from the scene, until the release at
    // the end.
    node->retain();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.1f, "count");
    steps(3);
    EXPECT_EQ(calls, 0) << "not running yet";
    scene->addChild(node);
    steps(3);
    EXPECT_EQ(calls, 3);
    // Without cleanup the timer survives the removal, so adding the node back resumes it with no
    // new schedule call.
    node->removeFromParentAndCleanup(false);
    steps(3);
    EXPECT_EQ(calls, 3) << "paused after exit";
    scene->addChild(node);
    steps(1);
    EXPECT_EQ(calls, 4);
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled("count")) << "cleanup unschedules";
    node->release();
}

TEST_F(SchedulerTest, NodesScheduleTheirOwnMembers) {
    Scene* scene = runScene();
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    ticker->schedule(&Ticker::tick, 0.2f);
    ticker->scheduleOnce(&Ticker::once, 0.3f);
    EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
    // Ten steps make 1 s: five periods of 0.2 s and one firing at 0.3 s, after which the one-shot
    // timer is gone.
    steps(10);
    EXPECT_EQ(ticker->ticks, 5);
    EXPECT_EQ(ticker->onces, 1);
    EXPECT_FALSE(ticker->isScheduled(&Ticker::once));
    ticker->unschedule(&Ticker::tick);
    steps(10);
    EXPECT_EQ(ticker->ticks, 5);
    EXPECT_EQ(ticker->answer(), 42);
}

TEST_F(SchedulerTest, SchedulingWithoutTargetOrKeyIsRefused) {
    KZS::testing::ExpectedAssertions expected;
    Ref* none = nullptr;
    scheduler()->schedule([](float) {}, none, 1, false, "key");
    scheduler()->schedule([](float) {}, &recorder, 1, false, "");
    EXPECT_FALSE(scheduler()->isScheduled("key", none));
    EXPECT_FALSE(scheduler()->isScheduled("", &recorder));
}

TEST_F(SchedulerTest, FunctionsQueuedFromAnotherThreadRunAtTheNextStepOnTheEngineThread) {
    std::thread::id engineThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread java([&] {
        for (int index = 0; index < 100; ++index)
            scheduler()->performFunctionInEngineThread([&] { ranOn.push_back(std::this_thread::get_id()); });
    });
    // Joining first makes the count of 100 exact and lets the list be read without a race; the
    // callbacks write to it only during the step below.
    java.join();
    EXPECT_TRUE(ranOn.empty());
    EXPECT_EQ(scheduler()->queuedFunctionCount(), 100u);
    director()->step(0.1f);
    ASSERT_EQ(ranOn.size(), 100u);
    for (std::thread::id id : ranOn) EXPECT_EQ(id, engineThread);
}

TEST_F(SchedulerTest, AFunctionQueuedByAQueuedFunctionWaitsForTheFollowingStep) {
    int runs = 0;
    // A queue worked off until empty would run both functions in one step, and a function that
    // keeps queueing itself would never let the step end.
    scheduler()->performFunctionInEngineThread([&] {
        ++runs;
        scheduler()->performFunctionInEngineThread([&] { ++runs; });
    });
    director()->step(0.1f);
    EXPECT_EQ(runs, 1);
    director()->step(0.1f);
    EXPECT_EQ(runs, 2);
}

}  // namespace
