/*
 * Drives single FroskTutorialStage objects with configs built by hand and compares the calls that
 * reach a fake controller. The fixture makes a stage over its controller, and ticks steps it and
 * files new calls under the tick that made them. The fake keeps a call as one line of text with
 * its arguments, so order and values are checked together. Events, leaving and walking back are
 * triggered by calling the stage directly, with no guide or scene behind it. The blink test at the
 * end does use a running scene, because that animation lives in engine actions.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kzs/NotificationCenter.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "nativeLayers/layers/Nuzzlepod/testing/SceneTest.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/FroskTutorialStage.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/test/FakeFroskTutorialController.h"

namespace {

// Left at 0, startAt makes the action due on the first tick and repeateEvery makes it run once. A
// repeateEvery of 2 runs it again 2 units of stage time later.
TutorialAction action(const char* type, const char* name, float startAt = 0, float repeateEvery = 0) {
    TutorialAction record;
    record.type = type;
    record.name = name;
    record.startAt = startAt;
    record.repeateEvery = repeateEvery;
    return record;
}

class FroskTutorialStageTest : public ::testing::Test {
protected:
    // Replaces the stage held so far, so a reference from an earlier call is dead afterwards. The
    // controller stays the same and keeps its recorded calls; tests that make several stages clear
    // them in between.
    FroskTutorialStage& makeStage(const TutorialStageConfig& config, int index = 3) {
        stage = std::make_unique<FroskTutorialStage>(&controller, index);
        stage->setConfig(config);
        return *stage;
    }

    // The ticks (counted from 0) on which each call was made.
    std::map<std::string, std::vector<int>> ticks(int count) {
        std::map<std::string, std::vector<int>> made;
        for (int tick = 0; tick < count; ++tick) {
            // Calls are appended, so whatever lies beyond the old length was made by this tick. A
            // call made twice in one tick enters that tick twice. Ticks count from 0 in each use
            // of this helper, whatever the stage time is by then.
            const std::size_t before = controller.calls.size();
            stage->tick();
            for (std::size_t index = before; index < controller.calls.size(); ++index)
                made[controller.calls[index]].push_back(tick);
        }
        return made;
    }

    // Sets a name because a stage without one reports at every action, which would disturb the
    // tests about other things.
    TutorialStageConfig config() {
        TutorialStageConfig record;
        record.stageName = "intro";
        return record;
    }

    // Declared before stage so that it outlives it; the stage is given a pointer to it.
    FakeFroskTutorialController controller;
    std::unique_ptr<FroskTutorialStage> stage;
};

// Stage time is a float gaining 0.1 a tick: tick 10 sees 1.0000001, tick 30 2.9999993.
TEST_F(FroskTutorialStageTest, ActionsRunOnTheTicksTheirSinglePrecisionTimesReach) {
    TutorialStageConfig record = config();
    // quarter is due at 0.25: tick 2 sees about 0.2 and tick 3 about 0.3, so it runs on 3. every2
    // starts on tick 10; its next run is due at 3, which tick 30 just misses with 2.9999993, so it
    // comes on 31.
    record.actions = {action("animation", "once"), action("animation", "quarter", 0.25f),
                      action("animation", "every2", 1, 2), action("animation", "late", 9)};
    makeStage(record);
    // Sixty ticks reach a stage time of about 5.9, so the action due at 9 gets no entry. It is
    // looked up with count, since at would throw.
    const auto made = ticks(60);
    // The two spaces at the end belong to the text: they come before the node and the suspendable
    // mark, which are both empty here.
    EXPECT_EQ((std::vector<int>{0}), made.at("animation intro once  "));
    EXPECT_EQ((std::vector<int>{3}), made.at("animation intro quarter  "));
    EXPECT_EQ((std::vector<int>{10, 31, 51}), made.at("animation intro every2  "));
    EXPECT_EQ(0u, made.count("animation intro late  "));
    EXPECT_EQ(0u, made.count("moveToNextStage"));
}

// Time 1.0000001 is above 1: the stage ends on tick 10, and what was due then never runs.
TEST_F(FroskTutorialStageTest, AnAutomaticStageEndsWhenItsTimeIsStrictlyPassed) {
    TutorialStageConfig record = config();
    record.automatic = true;
    record.stageEndTime = 1;
    // at1 becomes due on tick 10, the tick that ends the stage, and the end is checked first. at09
    // is due one tick earlier and still runs.
    record.actions = {action("animation", "at1", 1), action("animation", "at09", 0.9f)};
    makeStage(record);
    // Runs past the end on purpose: moveToNextStage shows up on tick 10 and not again on ticks 11
    // to 14.
    const auto made = ticks(15);
    EXPECT_EQ((std::vector<int>{10}), made.at("moveToNextStage"));
    EXPECT_EQ((std::vector<int>{9}), made.at("animation intro at09  "));
    EXPECT_EQ(0u, made.count("animation intro at1  "));
    EXPECT_TRUE(stage->isEnded());
}

TEST_F(FroskTutorialStageTest, EachTypeGoesToItsOperation) {
    struct Case {
        TutorialAction action;
        std::string call;
    };
    // Fills the fields with distinct values, so a call's text shows which of them the operation
    // passes on. setLevel uses the value alone, dimm the node alone.
    TutorialAction full = action("", "Hunger");
    full.node = "_character";
    full.value = 50;
    full.duration = 1.5f;
    full.size = 1;
    full.allowSuspend = true;
    // Copies full and changes the type in the copy, so the rows do not affect one another.
    auto typed = [&full](const char* type) {
        TutorialAction copy = full;
        copy.type = type;
        return copy;
    };
    const Case cases[] = {
        {typed("setVisibleOn"), "setVisibleOn intro _character"},
        {typed("setVisibleOff"), "setVisibleOff intro _character"},
        {typed("scale1"), "scale1 intro _character"},
        {typed("scale0"), "scale0 intro _character"},
        {typed("fadeInOut"), "fadeInOut intro _character 50"},
        {typed("block"), "block intro _character"},
        {typed("unblock"), "unblock intro _character"},
        {typed("dimm"), "dimm intro _character"},
        {typed("undimm"), "undimm intro _character"},
        {typed("notification"), "notification intro Hunger _character"},
        {typed("animation"), "animation intro Hunger _character suspendable"},
        {typed("stageHelp"), "helpIn intro"},
        {typed("stageHelpOut"), "helpOut intro"},
        {typed("setNeed"), "setNeed intro Hunger 50 1.500000"},
        {typed("setLevel"), "setLevel intro 50"},
        {typed("setXp"), "setXp intro 50 1.500000"},
        {typed("xpInfluence"), "xpInfluence intro 50 1"},
        {typed("loadTools"), "loadTools intro"},
        {typed("openDressupCategory"), "openDressupCategory intro Hunger"},
        {typed("setEnterHouseRoom"), "setEnterHouseRoom intro Hunger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        controller.calls.clear();
        TutorialStageConfig record = config();
        record.actions = {c.action};
        // One tick is enough, since startAt is 0 and the action is due at stage time 0.
        makeStage(record).tick();
        EXPECT_EQ(std::vector<std::string>{c.call}, controller.calls);
        EXPECT_EQ(1, stage->getActions()[0].timesRun);
    }
}

TEST_F(FroskTutorialStageTest, AnUnknownTypeRunsNothingButCountsAndPlaysItsSound) {
    TutorialStageConfig record = config();
    record.actions = {action("wobble", "x"), action("", "y")};
    record.actions[0].sound = "boing.mp3";
    makeStage(record);
    ticks(3);
    // Over three ticks the sound comes once. The unknown type counts as run on the first tick, and
    // that count is what stops it from coming up again on the next two.
    EXPECT_EQ(std::vector<std::string>{"sound intro boing.mp3"}, controller.calls);
    EXPECT_EQ(1, stage->getActions()[0].timesRun);
    EXPECT_EQ(1, stage->getActions()[1].timesRun);
}

// A held tool keeps suspendable timelines waiting, uncounted; their sound still plays.
TEST_F(FroskTutorialStageTest, SuspensionHoldsOnlySuspendableTimelines) {
    TutorialStageConfig record = config();
    // A suspendable timeline, a plain one and a suspendable dimm: together they show that
    // allowSuspend holds back the animation type and leaves dimm alone.
    record.actions = {action("animation", "wave"), action("animation", "plain"), action("dimm", "")};
    record.actions[0].allowSuspend = true;
    record.actions[0].sound = "wave.mp3";
    record.actions[2].allowSuspend = true;
    record.actions[2].node = "_tools";
    makeStage(record);
    controller.suspended = true;
    ticks(2);
    // The first tick gives three lines: the sound of wave without its timeline, then plain and
    // dimm. On the second tick plain and dimm are done, but wave still has a count of 0, so its
    // sound comes again.
    EXPECT_EQ((std::vector<std::string>{"sound intro wave.mp3", "animation intro plain  ",
                                        "dimm intro _tools", "sound intro wave.mp3"}),
              controller.calls);
    EXPECT_EQ(0, stage->getActions()[0].timesRun);
    controller.calls.clear();
    controller.suspended = false;
    ticks(2);
    // Once released, wave runs on the first tick with its sound and is counted; the second tick
    // adds nothing.
    EXPECT_EQ((std::vector<std::string>{"animation intro wave  suspendable", "sound intro wave.mp3"}),
              controller.calls);
}

TEST_F(FroskTutorialStageTest, EachEventEndsOnlyTheStageWaitingForIt) {
    // set and event are plain function pointers, so the lambdas in the rows must not capture
    // anything.
    struct Case {
        const char* what;
        void (*set)(TutorialStageConfig&);
        void (*event)(FroskTutorialStage&);
        bool ends;
    };
    // " Sponge" keeps its leading space, the form the guide reader yields for "Towel, Sponge".
    // Names are compared exactly, so "Sponge" does not match it and "towel" does not match
    // "Towel".
    auto tools = [](TutorialStageConfig& c) {
        c.toolEnd = true;
        c.stageEndTools = {"Towel", " Sponge"};
    };
    const Case cases[] = {
        {"tool used", tools, [](FroskTutorialStage& s) { s.onToolUse("Towel", 0); }, true},
        {"tool visited", tools, [](FroskTutorialStage& s) { s.onToolVisit("Towel"); }, true},
        {"another tool", tools, [](FroskTutorialStage& s) { s.onToolUse("Sponge", 1); }, false},
        {"the case of a tool", tools, [](FroskTutorialStage& s) { s.onToolVisit("towel"); }, false},
        {"room entered",
         [](TutorialStageConfig& c) {
             c.enterLocation = true;
             c.stageEndLocation = "kitchen";
         },
         [](FroskTutorialStage& s) { s.onEnterLocation("kitchen"); }, true},
        {"another room",
         [](TutorialStageConfig& c) {
             c.enterLocation = true;
             c.stageEndLocation = "kitchen";
         },
         [](FroskTutorialStage& s) { s.onEnterLocation("bedroom"); }, false},
        {"need bar",
         [](TutorialStageConfig& c) {
             c.pressNeed = true;
             c.pressNeedLocation = "bedroom";
         },
         [](FroskTutorialStage& s) { s.onPressNeed("bedroom"); }, true},
        {"another need bar",
         [](TutorialStageConfig& c) {
             c.pressNeed = true;
             c.pressNeedLocation = "bedroom";
         },
         [](FroskTutorialStage& s) { s.onPressNeed("kitchen"); }, false},
        {"xp", [](TutorialStageConfig& c) { c.collectXp = true; },
         [](FroskTutorialStage& s) { s.onCollectXp(); }, true},
        {"map", [](TutorialStageConfig& c) { c.enterMap = true; },
         [](FroskTutorialStage& s) { s.onEnterMap(); }, true},
        {"home", [](TutorialStageConfig& c) { c.pressHome = true; },
         [](FroskTutorialStage& s) { s.onPressHome(); }, true},
        {"main house", [](TutorialStageConfig& c) { c.pressMainHouse = true; },
         [](FroskTutorialStage& s) { s.onPressMainHouse(); }, true},
        {"next", [](TutorialStageConfig& c) { c.clickNext = true; },
         [](FroskTutorialStage& s) { s.onClickNext(); }, true},
        {"next on a map stage", [](TutorialStageConfig& c) { c.enterMap = true; },
         [](FroskTutorialStage& s) { s.onClickNext(); }, false},
        {"any event on an automatic stage", [](TutorialStageConfig& c) { c.automatic = true; },
         [](FroskTutorialStage& s) {
             s.onCollectXp();
             s.onPressHome();
             s.onClickNext();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller.calls.clear();
        TutorialStageConfig record = config();
        c.set(record);
        // The event comes without onEnter or a tick before it, so the event alone decides whether
        // the stage ends.
        c.event(makeStage(record));
        EXPECT_EQ(c.ends, stage->isEnded());
        // Ending makes exactly one controller call; an event the stage is not waiting for makes
        // none.
        EXPECT_EQ(c.ends ? 1u : 0u, controller.calls.size());
    }
}

TEST_F(FroskTutorialStageTest, EnteringLogsTheStageLabel) {
    // Has to exist before onEnter is called, or it would miss the posts.
    KZS::testing::NotificationRecorder recorder{"logAnalyticsEvent"};
    makeStage(config(), 3).onEnter();
    makeStage(config(), 12).onEnter();
    ASSERT_EQ(2u, recorder.posts().size());
    EXPECT_EQ("Tutorial_State_Reached", recorder.posts()[0].value("eventName"));
    // The index is padded to two digits: 3 becomes "03." while 12 stays "12.".
    EXPECT_EQ("03.intro", recorder.posts()[0].value("Tutorial_State Name"));
    EXPECT_EQ("12.intro", recorder.posts()[1].value("Tutorial_State Name"));
}

TEST_F(FroskTutorialStageTest, LeavingTakesTheHelpOutAndStopsTheTimelinesOnce) {
    TutorialStageConfig record = config();
    // The empty name stands for an action without one; it is passed to the controller like the
    // others.
    record.stopOnExit = {"wave", ""};
    FroskTutorialStage& intro = makeStage(record);
    intro.onExit();
    // No helpOut here, because the help has not been marked as shown.
    EXPECT_EQ((std::vector<std::string>{"stop wave", "stop "}), controller.calls);
    controller.calls.clear();
    intro.setHelpShown(true);
    intro.onExit();
    // A second onExit does nothing, even with help shown in between, until resetStageOnPrev makes
    // the stage ready to be left again.
    EXPECT_TRUE(controller.calls.empty());
    intro.resetStageOnPrev(false);
    intro.onExit();
    // The help flag set before the ignored exit is still standing, so this exit takes the help out
    // first and then stops the timelines.
    EXPECT_EQ((std::vector<std::string>{"helpOut intro", "stop wave", "stop "}), controller.calls);
}

// A stage walked back to runs each after-back action on its own times, not again every
// tick, and takes its help and timelines away when it is left.
TEST_F(FroskTutorialStageTest, AfterABackWalkTheAfterBackActionsRunOnTheirOwnTimes) {
    TutorialStageConfig record = config();
    record.actions = {action("animation", "first")};
    record.actionsAfterBack = {action("animation", "back"), action("scale1", "", 0.5f, 1)};
    record.stopOnExit = {"first", "back"};
    FroskTutorialStage& intro = makeStage(record);
    // Moves stage time on and uses up "first", so that the reset to 0 and the switch of lists can
    // be seen.
    ticks(5);
    intro.resetStageOnPrev(true);
    EXPECT_TRUE(intro.isAfterBack());
    EXPECT_EQ(0.0f, intro.getElapsed());
    controller.calls.clear();
    const auto made = ticks(20);
    EXPECT_EQ((std::vector<int>{0}), made.at("animation intro back  "));
    // Due at 0.5 and then every 1: stage time starts again at 0 after the reset, which gives ticks
    // 5 and 15.
    EXPECT_EQ((std::vector<int>{5, 15}), made.at("scale1 intro "));
    EXPECT_EQ(0u, made.count("animation intro first  "));

    controller.calls.clear();
    intro.setHelpShown(true);
    intro.onExit();
    EXPECT_EQ((std::vector<std::string>{"helpOut intro", "stop first", "stop back"}), controller.calls);

    // Out of the mode the stage's own actions come back, from the start.
    intro.resetStageOnPrev(false);
    controller.calls.clear();
    ticks(2);
    // The run count of "first" was reset too; otherwise it would count as done since the opening
    // ticks and stay silent.
    EXPECT_EQ(std::vector<std::string>{"animation intro first  "}, controller.calls);
}

TEST_F(FroskTutorialStageTest, AnEmptyAfterBackListRunsNothing) {
    TutorialStageConfig record = config();
    record.actions = {action("animation", "first")};
    // With the after-back list empty the stage does not fall back on its ordinary actions.
    makeStage(record).resetStageOnPrev(true);
    ticks(5);
    EXPECT_TRUE(controller.calls.empty());
}

TEST_F(FroskTutorialStageTest, AStageWithoutANameIsReportedAtEveryActionAndStillRuns) {
    KZS::testing::ExpectedAssertions expected;
    // Left without a stageName on purpose, so the config helper is not used.
    TutorialStageConfig record;
    record.actions = {action("animation", "a"), action("animation", "b")};
    makeStage(record);
    ticks(2);
    std::vector<std::string> messages;
    for (const auto& assertion : KZS::DiagnosticsRecord::instance().assertions())
        messages.push_back(assertion.expression);
    // The index is the action's place in the list, from 0. Two ticks over two actions give four
    // messages, as the check also comes up for actions that have already run.
    EXPECT_EQ((std::vector<std::string>{
                  "Found stage without name, index= 0", "Found stage without name, index= 1",
                  "Found stage without name, index= 0", "Found stage without name, index= 1"}),
              messages);
    // Each action still ran just once, so reporting does not stop it or change its count.
    EXPECT_EQ(2u, controller.calls.size());
}

TEST_F(FroskTutorialStageTest, DestroyingAStageDropsItsObservations) {
    int heard = 0;
    makeStage(config());
    // Registered under the stage's address, so the stage's destructor has to remove it. Otherwise
    // the post below would still reach the lambda and raise heard.
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        "tool.visit", stage.get(), [&heard](const std::string&, const KZS::NotificationData&) { ++heard; });
    stage.reset();
    KZS::NotificationCenter::sharedNotificationCenter()->post("tool.visit", nullptr);
    EXPECT_EQ(0, heard);
}

using FroskTutorialBlinkTest = scenetest::SceneTest;

// The guide's "no value" blinks three times, not some four billion.
TEST_F(FroskTutorialBlinkTest, NoValueBlinksThreeTimes) {
    // The blink works on the children of the node it is given, so root needs one whose actions and
    // opacity can be checked.
    engine::Node* root = engine::Node::create();
    engine::Node* child = engine::Node::create();
    root->addChild(child);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root);
    // The nodes must belong to the running scene for steps to move their actions on.
    engine::Director::getInstance()->runWithScene(scene);
    FakeFroskTutorialController controller;
    FroskTutorialStage stage(&controller, 1);
    // kNoValue is -9999; taken as an unsigned 32-bit count it would be 4294957297, and the checks
    // after the steps would find the child still blinking.
    stage.runFadeInOutAnimation(root, TutorialAction::kNoValue);
    steps(20);
    EXPECT_EQ(1u, child->getNumberOfRunningActions());
    steps(2);
    EXPECT_EQ(0u, root->getNumberOfRunningActions());
    EXPECT_EQ(0u, child->getNumberOfRunningActions());
    // The last blink must leave the child fully opaque.
    EXPECT_EQ(255, child->getOpacity());
}

}  // namespace
