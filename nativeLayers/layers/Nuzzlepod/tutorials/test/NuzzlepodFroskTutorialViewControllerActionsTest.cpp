/*
 * Checks the tutorial's action operations by calling them directly with a stage name, a node name
 * and values, good and bad. Most tests are tables of cases passed to run, which gives a case its
 * own tutorial, prepares it, clears what was recorded, makes the call, and then compares the
 * reports, the effect and the trace lines in that order. Blinking and notifications have loops of
 * their own, since they need timed checks or a recorder. Many bad inputs are reported and still
 * carried out, so a case often checks both a message and a changed state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Label.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/test/FroskTutorialTest.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZSprite.h"

namespace {

using namespace frosktutorialtest;
using Recorder = KZS::testing::NotificationRecorder;
using Call = std::function<void(Tutorial&)>;
using Check = std::function<void(Tutorial&)>;

// The calls pass "st" as the stage name while the current stage is "s1", so these texts show that
// a report takes its stage from the argument and not from the tutorial's state.
const std::string kFailed = "Tutorial action failed: Stage= st";

// Builds a whole trace line, with the newline that ends it, so rest holds just what follows
// "action=". For example, "scale1 node=_camera" gives "Tutorial action: Stage= st action=scale1
// node=_camera" and a newline.
std::string traced(const std::string& rest) { return "Tutorial action: Stage= st action=" + rest + "\n"; }

// One action: the outlets it finds (prepare), the call, the reports, the effect and the
// trace lines of the action operations.
struct Case {
    const char* label;
    // May be null. It runs before the records are cleared, so reports, traces and sounds it causes
    // do not count for the case.
    Call prepare;
    Call call;
    // The full list of reports in their order; an empty list means that the call must report
    // nothing.
    std::vector<std::string> messages;
    // May be null. It may let time pass, and it runs before the trace is compared, so an action
    // line traced during its waits would count too.
    Check effect;
    std::vector<std::string> trace;
};

// Keeps the trace lines that begin with the action prefix, so other tracing does not disturb the
// comparison. Searching backwards from position 0 can match just at the start of the line, which
// makes rfind a prefix test.
std::vector<std::string> actionTraces() {
    std::vector<std::string> lines;
    for (const std::string& line : traces())
        if (line.rfind("Tutorial action: ", 0) == 0) lines.push_back(line);
    return lines;
}

// Searches from the tutorial's view, so it finds blockers on the tools and on the background
// alike. Callers use the result without a null check, so the name must have a blocker in the test
// layout.
engine::Node* blocker(Tutorial& t, const std::string& id) {
    return KZLayer::getChildByProperty(t.getView(), "toolId", id + "Blocker");
}

// Takes the first child as the bar. The parent must have at least one child, and the result is
// null when that child is not a progress bar.
KZProgressBar* bar(engine::Node* parent) {
    return dynamic_cast<KZProgressBar*>(parent->getChildren().front());
}

class NuzzlepodFroskTutorialViewControllerActionsTest : public FroskTutorialTest {
protected:
    // Runs every case on a fresh tutorial whose current stage is "s1".
    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            // Made anew in each pass and before the tutorial, so that it covers the setup, the
            // call and the effect of one case.
            KZS::testing::ExpectedAssertions expected;
            Tutorial* tutorial = showTutorial();
            if (c.prepare) c.prepare(*tutorial);
            // Must come after prepare. The "undimm" case, for one, dims the node first, and that
            // trace line would otherwise stand ahead of the expected one.
            clearDiagnostics();
            // Drops the sounds requested so far, so that the lists of played files read by the
            // effects start with the tested call.
            engine::AudioEngine::getInstance()->reset();
            c.call(*tutorial);
            // Read before the effect runs, so reports made while an effect waits are not part of
            // this comparison.
            EXPECT_EQ(reported(), c.messages);
            if (c.effect) c.effect(*tutorial);
            EXPECT_EQ(actionTraces(), c.trace);
        }
    }

    void SetUp() override {
        FroskTutorialTest::SetUp();
        // The guide has to be written before a tutorial is shown. The first stage carries the exit
        // sound that the help test expects to hear, and the tutorial's current stage at the start
        // of a case is this one.
        writeGuide(stage("s1", actions(action("setVisibleOn", {{"node", text("_mouthNode")},
                                                               {"exitSound", text("sounds/bye.mp3")}}))) +
                   stage("s2"));
        // Both sounds exist as files in the test's assets. The sound test also asks for
        // "sounds/none.mp3", which is not written here, to show that a file that is not there
        // leads to no play request and no report.
        writeAsset("sounds/bye.mp3", "mp3");
        writeAsset("sounds/ding.mp3", "mp3");
    }
};

TEST_F(NuzzlepodFroskTutorialViewControllerActionsTest, VisibilityScaleAndDimming) {
    // Hides the node first; otherwise the check for visibility could pass without the action doing
    // anything.
    const Call hideCamera = [](Tutorial& t) { t._camera->setVisible(false); };
    // Unloading the header drops the level label, so a name that was bound a moment ago is then
    // reported like an unknown one.
    const Call forgetLabel = [](Tutorial& t) { t.headerLayerUnloaded(nullptr); };
    // The messages are compared as exact text, and the actions differ in them. An empty name gives
    // one report from setVisibleOn, with the name in quotes, but two from setVisibleOff and dimm:
    // first the missing name, then the illegal node without quotes. A refused action leaves no
    // trace line.
    run({
        {"on",
         hideCamera,
         [](Tutorial& t) { t.tutorialActionSetVisibleOn("st", "_camera"); },
         {},
         [](Tutorial& t) { EXPECT_TRUE(t._camera->isVisible()); },
         {traced("setVisibleOn node=_camera")}},
        {"on, empty",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetVisibleOn("st", ""); },
         {kFailed + " action=setVisibleOn illegal node=\"\""},
         nullptr,
         {}},
        {"on, unknown",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetVisibleOn("st", "_nope"); },
         {kFailed + " action=setVisibleOn illegal node=\"_nope\""},
         nullptr,
         {}},
        {"on, an outlet the header took away",
         forgetLabel,
         [](Tutorial& t) { t.tutorialActionSetVisibleOn("st", "_levelLabel"); },
         {kFailed + " action=setVisibleOn illegal node=\"_levelLabel\""},
         nullptr,
         {}},
        {"off",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetVisibleOff("st", "_camera"); },
         {},
         [](Tutorial& t) { EXPECT_FALSE(t._camera->isVisible()); },
         {traced("setVisibleOff node=_camera")}},
        {"off, empty",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetVisibleOff("st", ""); },
         {kFailed + " action=setVisibleOff missing node name",
          kFailed + " action=setVisibleOff illegal node="},
         nullptr,
         {}},
        {"scale1",
         [](Tutorial& t) { t._camera->setScale(0); },
         [](Tutorial& t) { t.tutorialActionScale1("st", "_camera"); },
         {},
         [](Tutorial& t) { EXPECT_EQ(t._camera->getScale(), 1.0f); },
         {traced("scale1 node=_camera")}},
        {"scale0",
         nullptr,
         [](Tutorial& t) { t.tutorialActionScale0("st", "_camera"); },
         {},
         [](Tutorial& t) { EXPECT_EQ(t._camera->getScale(), 0.0f); },
         {traced("scale0 node=_camera")}},
        {"scale0, no influence flown yet",
         nullptr,
         [](Tutorial& t) { t.tutorialActionScale0("st", "_tempXpNode"); },
         {kFailed + " action=scale0 illegal node=\"_tempXpNode\""},
         nullptr,
         {}},
        {"scale1, unknown",
         nullptr,
         [](Tutorial& t) { t.tutorialActionScale1("st", "camera"); },
         {kFailed + " action=scale1 illegal node=\"camera\""},
         nullptr,
         {}},
        {"dimm",
         nullptr,
         [](Tutorial& t) { t.tutorialActionDimm("st", "_nodeFeathers"); },
         {},
         [](Tutorial& t) {
             // The colour is read after a second, which gives the change time to end at its final
             // grey.
             wait(1.0);
             EXPECT_EQ(t._nodeFeathers->getColor(), (engine::Color3B{150, 150, 150}));
         },
         {traced("dimm node=_nodeFeathers")}},
        {"undimm",
         [](Tutorial& t) {
             // The node must really be grey before the tested call, or the check for white would
             // pass even if undimm did nothing. The wait lets the dimming finish first.
             t.tutorialActionDimm("st", "_nodeFeathers");
             wait(1.0);
         },
         [](Tutorial& t) { t.tutorialActionUndimm("st", "_nodeFeathers"); },
         {},
         [](Tutorial& t) {
             wait(1.0);
             EXPECT_EQ(t._nodeFeathers->getColor(), engine::Color3B::WHITE);
         },
         {traced("undimm node=_nodeFeathers")}},
        {"dimm, empty",
         nullptr,
         [](Tutorial& t) { t.tutorialActionDimm("st", ""); },
         {kFailed + " action=dimm missing node name", kFailed + " action=dimm illegal node="},
         nullptr,
         {}},
        {"undimm, unknown",
         nullptr,
         [](Tutorial& t) { t.tutorialActionUndimm("st", "_nope"); },
         {kFailed + " action=undimm illegal node=_nope"},
         nullptr,
         {}},
    });
}

// The guide's "no value" blinks three times (2.1 s), not a near-endless repeat; so does 0.
TEST_F(NuzzlepodFroskTutorialViewControllerActionsTest, FadeInOutBlinksTheTreeAndNoValueBlinksThreeTimes) {
    struct Blink {
        int value;
        // The time at which the blinking is expected to end: 1.5 seconds for two blinks, and 2.1
        // for the three that stand in for 0 and for no value.
        double seconds;
    };
    for (const Blink& blink : {Blink{2, 1.5}, Blink{0, 2.1}, Blink{TutorialAction::kNoValue, 2.1}}) {
        SCOPED_TRACE(blink.value);
        Tutorial* tutorial = showTutorial();
        // The first child of the need's parent is watched as well, because the blinking runs
        // actions on the children and not just on the named node. The local name hides the helper
        // function bar inside this loop.
        engine::Node* bar = tutorial->_needParentFun->getChildren().front();
        clearDiagnostics();
        // The trace shows the value as it was passed, not the count that is used: 0 is traced as
        // "value=0" although three blinks run.
        tutorial->tutorialActionFadeInOut("st", "_needParentFun", blink.value);
        EXPECT_EQ(actionTraces(), std::vector<std::string>{traced("fadeInOut node=_needParentFun value=" +
                                                                  std::to_string(blink.value))});
        // Brackets the end from both sides: the actions must still run 0.2 seconds before it and
        // be gone 0.1 seconds after it. For two blinks the checks fall at 1.3 and 1.6 seconds, for
        // three at 1.9 and 2.2.
        wait(blink.seconds - 0.2);
        EXPECT_GT(tutorial->_needParentFun->getNumberOfRunningActions(), 0u);
        EXPECT_GT(bar->getNumberOfRunningActions(), 0u);
        wait(0.3);
        EXPECT_EQ(tutorial->_needParentFun->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
        // The blinking has to leave the node fully opaque, not stopped halfway through a fade.
        EXPECT_EQ(tutorial->_needParentFun->getOpacity(), 255);
    }
}

// A blocker is the node whose "toolId" is the name + "Blocker"; unblocking finds the one on
// the tools that blocking showed.
TEST_F(NuzzlepodFroskTutorialViewControllerActionsTest, BlockAndUnblock) {
    // Serves as the tested call in the first case and as the preparation in the second, since
    // unblocking on the tools needs a blocker that is already shown.
    const Call blockPanel = [](Tutorial& t) { t.tutorialActionBlock("st", "_dressupPanel"); };
    // A name can fail in two ways: "_nope" is no outlet at all and is reported as an illegal node,
    // while "_camera" is a known outlet without a blocker and gets the report that the blocker was
    // not found.
    run({
        {"block on the tools",
         nullptr,
         blockPanel,
         {},
         [](Tutorial& t) {
             // Blocking sets the visibility and the scale together, and unblocking on the tools
             // takes both back, so both are checked in either direction.
             EXPECT_TRUE(blocker(t, "_dressupPanel")->isVisible());
             EXPECT_EQ(blocker(t, "_dressupPanel")->getScale(), 1.0f);
         },
         {traced("block node=_dressupPanel")}},
        {"unblock on the tools",
         blockPanel,
         [](Tutorial& t) { t.tutorialActionUnblock("st", "_dressupPanel"); },
         {},
         [](Tutorial& t) {
             EXPECT_FALSE(blocker(t, "_dressupPanel")->isVisible());
             EXPECT_EQ(blocker(t, "_dressupPanel")->getScale(), 0.0f);
         },
         {traced("unblock node=_dressupPanel")}},
        {"unblock on the background",
         nullptr,
         [](Tutorial& t) { t.tutorialActionUnblock("st", "_character"); },
         {},
         [](Tutorial& t) { EXPECT_FALSE(blocker(t, "_character")->isVisible()); },
         {traced("unblock node=_character")}},
        {"block, empty",
         nullptr,
         [](Tutorial& t) { t.tutorialActionBlock("st", ""); },
         {kFailed + " action=block missing node name", kFailed + " action=block illegal node="},
         nullptr,
         {}},
        {"block, unknown",
         nullptr,
         [](Tutorial& t) { t.tutorialActionBlock("st", "_nope"); },
         {kFailed + " action=block illegal node=_nope"},
         nullptr,
         {}},
        {"block, no blocker",
         nullptr,
         [](Tutorial& t) { t.tutorialActionBlock("st", "_camera"); },
         {kFailed + " action=block node=_camera blocker node not found"},
         nullptr,
         {}},
        {"unblock, empty",
         nullptr,
         [](Tutorial& t) { t.tutorialActionUnblock("st", ""); },
         {kFailed + " action=unblock missing node name", kFailed + " action=unblock illegal node="},
         nullptr,
         {}},
        {"unblock, no blocker",
         nullptr,
         [](Tutorial& t) { t.tutorialActionUnblock("st", "_camera"); },
         {kFailed + " action=unblock node=_camera blocker node not found"},
         nullptr,
         {}},
    });
}

TEST_F(NuzzlepodFroskTutorialViewControllerActionsTest, Notifications) {
    struct Row {
        const char* label;
        std::string name;
        // An empty name means that no node is given, which is a valid call and is not reported.
        std::string node;
        std::vector<std::string> messages;
        // Whether the post must carry a dictionary with the node's "notificationId"; this is so
        // just for the row whose node is found.
        bool fromNode;
        std::string trace;
    };
    // A bad node or an empty name is reported, yet the notification is still sent. With the
    // unknown node it goes out as if no node had been given, so its trace line has no "node="
    // part.
    const Row rows[] = {
        {"to the layout", "hello", "", {}, false, traced("notification name=hello")},
        {"from a node", "hello", "_camera", {}, true, traced("notification name=hello node=_camera")},
        {"unknown node",
         "hello",
         "_nope",
         {kFailed + " action=notication illegal node=\"_nope"},
         false,
         traced("notification name=hello")},
        {"no name",
         "",
         "",
         {"Tutorial action failed: notification with no name value at stagest"},
         false,
         traced("notification name=")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        KZS::testing::ExpectedAssertions expected;
        Tutorial* tutorial = showTutorial();
        clearDiagnostics();
        // Listens for the row's own name, even the empty one, and has to exist before the call to
        // record the post.
        Recorder recorder{row.name};
        tutorial->tutorialActionSendNotification("st", row.name, row.node);
        EXPECT_EQ(reported(), row.messages);
        // ASSERT rather than EXPECT, because front() below needs a recorded post. It also proves
        // that the notification goes out exactly once.
        ASSERT_EQ(recorder.posts().size(), 1u);
        // A node's notification carries its name for the node's own observers.
        EXPECT_EQ(recorder.posts().front().dictionary != nullptr, row.fromNode);
        EXPECT_EQ(recorder.posts().front().value("notificationId"), row.fromNode ? row.name : "");
        EXPECT_EQ(actionTraces(), std::vector<std::string>{row.trace});
    }
}

TEST_F(NuzzlepodFroskTutorialViewControllerActionsTest, Timelines) {
    // Used for the unknown node: the node is reported, but the timeline must start regardless.
    const Check waveRuns = [](Tutorial& t) { EXPECT_TRUE(t.isAnimationRunning("wave")); };
    // An unknown timeline is both reported and traced. During a room change or while the map opens
    // the call is dropped silently instead, with no report, no trace line and no timeline started.
    run({
        {"by name",
         nullptr,
         [](Tutorial& t) { t.tutorialActionRunAnimation("st", "wave", "", false); },
         {},
         [](Tutorial& t) {
             EXPECT_TRUE(t.isAnimationRunning("wave"));
             // The name is kept just for a call that asks for a suspendable timeline; this one
             // passes false, so the field stays empty.
             EXPECT_EQ(t.m_suspendableAnimation, "");
         },
         {traced("runAnimation name=wave")}},
        {"with a node, suspendable",
         nullptr,
         [](Tutorial& t) { t.tutorialActionRunAnimation("st", "wave", "_camera", true); },
         {},
         [](Tutorial& t) {
             EXPECT_TRUE(t.isAnimationRunning("wave"));
             EXPECT_EQ(t.m_suspendableAnimation, "wave");
         },
         {traced("runAnimation name=wave node=_camera")}},
        {"unknown node",
         nullptr,
         [](Tutorial& t) { t.tutorialActionRunAnimation("st", "wave", "_nope", false); },
         {kFailed + " action=runAnimation name=wave illegal node=\"_nope"},
         waveRuns,
         {traced("runAnimation name=wave")}},
        {"unknown timeline",
         nullptr,
         [](Tutorial& t) { t.tutorialActionRunAnimation("st", "nope", "", false); },
         {kFailed + " action=runAnimation illegal name=\"nope"},
         nullptr,
         {traced("runAnimation name=nope")}},
        {"during a room change",
         [](Tutorial& t) { t.m_locationChangeInProgress = true; },
         [](Tutorial& t) { t.tutorialActionRunAnimation("st", "wave", "", true); },
         {},
         [](Tutorial& t) {
             EXPECT_FALSE(t.isAnimationRunning("wave"));
             // The call asked for a suspendable timeline, so the empty name shows that a dropped
             // call does not leave a name behind for a timeline that never ran.
             EXPECT_EQ(t.m_suspendableAnimation, "");
         },
         {}},
        {"while the map opens",
         [](Tutorial& t) { t.m_mapOpening = true; },
         [](Tutorial& t) { t.tutorialActionRunAnimation("st", "wave", "", false); },
         {},
         [](Tutorial& t) { EXPECT_FALSE(t.isAnimationRunning("wave")); },
         {}},
    });
}

// The help timelines are the guide's name, "Help." or "HelpOut." and the stage's name; the
// help goes in once, and out only when in, with the stage's exit sound.
TEST_F(NuzzlepodFroskTutorialViewControllerActionsTest, StageHelp) {
    // Lists the files of the sound effects requested since the records were last reset, in their
    // order; other kinds of audio request are left out.
    const auto effects = [] {
        std::vector<std::string> files;
        for (const auto& request : engine::AudioEngine::getInstance()->getRequests())
            if (request.kind == engine::AudioEngine::Request::Kind::PlayEffect) files.push_back(request.file);
        return files;
    };
    // Reads the flag of the current stage, which is "s1" whatever name was passed to the action.
    // In the last case "s9" has no timeline and is reported, yet the help of "s1" counts as shown.
    const auto helpShown = [](Tutorial& t) { return t.getCurrentStage()->isHelpShown(); };
    run({
        {"in, twice",
         nullptr,
         [](Tutorial& t) {
             // The second call finds the help already shown and does nothing, which is why a
             // single trace line is expected for two calls.
             t.tutorialActionHelpIn("s1");
             t.tutorialActionHelpIn("s1");
         },
         {},
         [&](Tutorial& t) {
             EXPECT_TRUE(helpShown(t));
             EXPECT_TRUE(t.isAnimationRunning("GuideHelp.s1"));
         },
         {"Tutorial action: Stage= s1 action=helpIn\n"}},
        {"out without help",
         nullptr,
         [](Tutorial& t) { t.tutorialActionHelpOut("s1"); },
         {},
         [&](Tutorial& t) {
             EXPECT_FALSE(t.isAnimationRunning("GuideHelpOut.s1"));
             // With no help shown, going out must not play the exit sound either, although the
             // stage has one.
             EXPECT_TRUE(effects().empty());
         },
         {}},
        {"out",
         [](Tutorial& t) { t.tutorialActionHelpIn("s1"); },
         [](Tutorial& t) { t.tutorialActionHelpOut("s1"); },
         {},
         [&](Tutorial& t) {
             EXPECT_FALSE(helpShown(t));
             EXPECT_TRUE(t.isAnimationRunning("GuideHelpOut.s1"));
             // The guide names the sound relative to the assets, while the play request holds the
             // full path.
             EXPECT_EQ(effects(), std::vector<std::string>{assets() + "/sounds/bye.mp3"});
         },
         {"Tutorial action: Stage= s1 action=helpOut\n"}},
        {"in, no timeline",
         nullptr,
         [](Tutorial& t) { t.tutorialActionHelpIn("s9"); },
         {"Tutorial action failed: Stage= s9 action=helpIn illegal name=\"GuideHelp.s9"},
         [&](Tutorial& t) { EXPECT_TRUE(helpShown(t)); },
         {"Tutorial action: Stage= s9 action=helpIn\n"}},
    });
}

// Values out of their ranges are reported and applied all the same (the bars clamp what they
// show); they go to the bars and to the tutorial's own character, never to the model.
TEST_F(NuzzlepodFroskTutorialViewControllerActionsTest, NeedLevelAndExperience) {
    // Reads what the bar shows right after a change with duration 0, so no wait is needed. A value
    // of 120 shows as 100, and the missing value, -9999, shows as 0; that case sets the bar to 30
    // first, so that the 0 must come from the action.
    const auto funAt = [](float percent) {
        return
            [percent](Tutorial& t) { EXPECT_EQ(bar(t._needParentFun)->getDisplayedPercentage(), percent); };
    };
    const auto xpIs = [](int xp, float percent) {
        // Captures by value, because the returned check runs after xpIs has ended. The character
        // keeps the raw number while the bar limits it: 101 gives an xp of 101 and a percentage of
        // 100, and -9999 gives -9999 and 0.
        return [xp, percent](Tutorial& t) {
            EXPECT_EQ(t.m_tutorialCharacter.xp, xp);
            EXPECT_EQ(bar(t._levelProgressParent)->getPercentage(), percent);
        };
    };
    // Numbers look different in the two kinds of text. The reports group the digits and drop the
    // fraction, as in "-9,999" and "-2" for -2.5, while the trace has "-9999" and "-2.500000". An
    // unknown need and a need whose parent is not bound end in the same report, with no trace
    // line.
    run({
        {"need",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetNeed("st", "Fun", 50, 3.7f); },
         {},
         [](Tutorial& t) {
             KZProgressBar* fun = bar(t._needParentFun);
             // The percentage is the target and holds 50 at once, whereas the displayed percentage
             // moves there over the given duration.
             EXPECT_EQ(fun->getPercentage(), 50.0f);
             wait(1.8);
             // At 1.8 of 3.7 seconds the bar should be well under way but not done; the wide
             // bounds keep the check from depending on the exact curve.
             EXPECT_GT(fun->getDisplayedPercentage(), 10.0f);
             EXPECT_LT(fun->getDisplayedPercentage(), 40.0f);
             // Brings the total to 3.8 seconds, just past the duration of 3.7.
             wait(2.0);
             EXPECT_EQ(fun->getDisplayedPercentage(), 50.0f);
         },
         {traced("setNeed name=Fun value=50 duration=3.700000")}},
        {"need, no value",
         [](Tutorial& t) { bar(t._needParentFun)->setPercentage(30, 0); },
         [](Tutorial& t) { t.tutorialActionSetNeed("st", "Fun", TutorialAction::kNoValue, 0); },
         {kFailed + " action=setNeed name=Fun no value",
          kFailed + " action=setNeed name=Fun illegal value=-9,999"},
         funAt(0),
         {traced("setNeed name=Fun value=-9999 duration=0.000000")}},
        {"need, above 100",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetNeed("st", "Fun", 120, 0); },
         {kFailed + " action=setNeed name=Fun illegal value=120"},
         funAt(100),
         {traced("setNeed name=Fun value=120 duration=0.000000")}},
        {"need, negative duration",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetNeed("st", "Fun", 50, -2.5f); },
         {kFailed + " action=setNeed name=Fun illegal duration=-2"},
         funAt(50),
         {traced("setNeed name=Fun value=50 duration=-2.500000")}},
        {"need, no name",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetNeed("st", "", 50, 1); },
         {"Tutorial action failed: setNeed with no name value at stagest",
          kFailed + " action=setNeed illgal name="},
         nullptr,
         {}},
        {"need, unknown bar",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetNeed("st", "Love", 50, 1); },
         {kFailed + " action=setNeed illgal name=Love"},
         nullptr,
         {}},
        {"need, bar parent not bound",
         [](Tutorial& t) { t._needParentHunger = nullptr; },
         [](Tutorial& t) { t.tutorialActionSetNeed("st", "Hunger", 50, 1); },
         {kFailed + " action=setNeed illgal name=Hunger"},
         nullptr,
         {}},
        {"level",
         [](Tutorial& t) { t.m_tutorialCharacter.xp = 30; },
         [](Tutorial& t) { t.tutorialActionSetLevel("st", 5); },
         {},
         [](Tutorial& t) {
             EXPECT_EQ(t.m_tutorialCharacter.level, 5);
             // The case starts with an xp of 30, so the 0 shows that setting a level begins its
             // experience anew.
             EXPECT_EQ(t.m_tutorialCharacter.xp, 0);
             EXPECT_EQ(t._levelLabel->getString(), "5");
         },
         {traced("setLevel value=5 label updated progress bar updated")}},
        {"level, header gone",
         [](Tutorial& t) {
             // Takes away both the label and the bar's parent. The level must still be stored
             // without them, and the trace then has nothing but two spaces where the two "updated"
             // notes would stand.
             t.headerLayerUnloaded(nullptr);
             t._levelProgressParent = nullptr;
         },
         [](Tutorial& t) { t.tutorialActionSetLevel("st", 0); },
         {},
         [](Tutorial& t) { EXPECT_EQ(t.m_tutorialCharacter.level, 0); },
         {traced("setLevel value=0  ")}},
        {"level 60",
         [](Tutorial& t) { t.m_tutorialCharacter.xp = 30; },
         [](Tutorial& t) { t.tutorialActionSetLevel("st", 60); },
         {kFailed + " action=setLevel illegal value=60"},
         [](Tutorial& t) {
             // The level is reported as out of range but still takes full effect: it is stored,
             // the xp is cleared and the label shows it.
             EXPECT_EQ(t.m_tutorialCharacter.level, 60);
             EXPECT_EQ(t.m_tutorialCharacter.xp, 0);
             EXPECT_EQ(t._levelLabel->getString(), "60");
         },
         {traced("setLevel value=60 label updated progress bar updated")}},
        {"level, no value",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetLevel("st", TutorialAction::kNoValue); },
         {kFailed + " action=setLevel name with no value", kFailed + " action=setLevel illegal value=-9,999"},
         [](Tutorial& t) { EXPECT_EQ(t.m_tutorialCharacter.level, TutorialAction::kNoValue); },
         {traced("setLevel value=-9999 label updated progress bar updated")}},
        {"xp",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetXp("st", 40, 2); },
         {},
         xpIs(40, 40),
         {traced("setXp value=40 duration=2.000000 progress bar updated")}},
        {"xp 101",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetXp("st", 101, 2); },
         {kFailed + " action=setXp illegal value=101"},
         xpIs(101, 100),
         {traced("setXp value=101 duration=2.000000 progress bar updated")}},
        {"xp, negative duration",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetXp("st", 40, -1); },
         {kFailed + " action=setXp value=40 illegal duration=-1"},
         xpIs(40, 40),
         {traced("setXp value=40 duration=-1.000000 progress bar updated")}},
        {"xp 101, negative duration",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetXp("st", 101, -1); },
         {kFailed + " action=setXp illegal value=101",
          kFailed + " action=setXp value=101 illegal duration=-1"},
         xpIs(101, 100),
         {traced("setXp value=101 duration=-1.000000 progress bar updated")}},
        {"xp, no value",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetXp("st", TutorialAction::kNoValue, 2); },
         {kFailed + " action=setXp with no value", kFailed + " action=setXp illegal value=-9,999"},
         xpIs(TutorialAction::kNoValue, 0),
         {traced("setXp value=-9999 duration=2.000000 progress bar updated")}},
    });
}

// The influence's size class is 0, 1 or 2, anything else 1; a value of 0 or none is reported and
// flies all the same.
TEST_F(NuzzlepodFroskTutorialViewControllerActionsTest, XpInfluenceSizeAndValue) {
    // The trace line holds the value but not the size, so it reads the same for sizes 2, 0 and 5;
    // the field is where the chosen class can be seen.
    const auto sizeIs = [](int size) { return [size](Tutorial& t) { EXPECT_EQ(t.m_influenceSize, size); }; };
    // A missing value gives two reports, first that there is none and then that -9999 is illegal,
    // while 0 gives just the second kind. In both cases the size class is still taken over.
    run({
        {"size 2",
         nullptr,
         [](Tutorial& t) { t.turotialActionXpInfluence("st", 40, 2); },
         {},
         sizeIs(2),
         {traced("xpInfluence value=40")}},
        {"size 0",
         nullptr,
         [](Tutorial& t) { t.turotialActionXpInfluence("st", 40, 0); },
         {},
         sizeIs(0),
         {traced("xpInfluence value=40")}},
        {"size 5",
         nullptr,
         [](Tutorial& t) { t.turotialActionXpInfluence("st", 40, 5); },
         {},
         sizeIs(1),
         {traced("xpInfluence value=40")}},
        {"value 0",
         nullptr,
         [](Tutorial& t) { t.turotialActionXpInfluence("st", 0, 0); },
         {kFailed + " action=xpInfluence illegal value=0"},
         sizeIs(0),
         {traced("xpInfluence value=0")}},
        {"no value",
         nullptr,
         [](Tutorial& t) { t.turotialActionXpInfluence("st", TutorialAction::kNoValue, 0); },
         {kFailed + " action=xpInfluence with no value",
          kFailed + " action=xpInfluence illegal value=-9,999"},
         sizeIs(0),
         {traced("xpInfluence value=-9999")}},
    });
}

TEST_F(NuzzlepodFroskTutorialViewControllerActionsTest, SoundDressUpCategoryAndHouseRoom) {
    // Collects the requested effect files as in the help test; run resets the requests before the
    // call, so the list holds no earlier sounds.
    const auto played = [] {
        std::vector<std::string> files;
        for (const auto& request : engine::AudioEngine::getInstance()->getRequests())
            if (request.kind == engine::AudioEngine::Request::Kind::PlayEffect) files.push_back(request.file);
        return files;
    };
    // The field is checked in the reported cases too, because an illegal room name is stored just
    // like a legal one.
    const auto houseRoomIs = [](const std::string& room) {
        return [room](Tutorial& t) { EXPECT_EQ(t.m_enterHouseRoom, room); };
    };
    // Shared by the right and the wrong category: one that does not belong to the current room is
    // reported, but the panel is refreshed all the same and its close button is scaled to 0.
    const Check panelRefreshed = [](Tutorial& t) {
        EXPECT_TRUE(t.isAnimationRunning("itemsPanelRefresh"));
        EXPECT_EQ(KZLayer::getChildByProperty(t._tools, "toolId", "closeDUPanel")->getScale(), 0.0f);
    };
    // The reports for a house room add up. At the start the stored name is empty, so an empty
    // argument is missing, equal to the current one and illegal, which makes three reports; with
    // "kitchen" stored it is no longer equal, and two remain. The operations in this table write
    // no action trace, so their last list is empty even when they succeed.
    run({
        {"sound",
         nullptr,
         [](Tutorial& t) { t.tutorialActionPlaySound("st", "sounds/ding.mp3"); },
         {},
         [&](Tutorial&) { EXPECT_EQ(played(), std::vector<std::string>{assets() + "/sounds/ding.mp3"}); },
         {}},
        {"sound, not there",
         nullptr,
         [](Tutorial& t) { t.tutorialActionPlaySound("st", "sounds/none.mp3"); },
         {},
         [&](Tutorial&) { EXPECT_TRUE(played().empty()); },
         {}},
        {"category of the room",
         nullptr,
         [](Tutorial& t) { t.tutorialActionOpenDressupCategory("st", "burnts"); },
         {},
         panelRefreshed,
         {}},
        {"category of another room",
         [](Tutorial& t) { t.m_currentLocation = "kitchen"; },
         [](Tutorial& t) { t.tutorialActionOpenDressupCategory("st", "Hats"); },
         {kFailed +
          " action=openCategories with wrong category for location: location=kitchen category=Hats"},
         panelRefreshed,
         {}},
        {"house room",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetEnterHouseRoom("st", "bedroom"); },
         {},
         houseRoomIs("bedroom"),
         {}},
        {"house room, empty",
         [](Tutorial& t) { t.m_enterHouseRoom = "kitchen"; },
         [](Tutorial& t) { t.tutorialActionSetEnterHouseRoom("st", ""); },
         {kFailed + " action=setEnterHouseRoom with missing location name",
          kFailed + " action=setEnterHouseRoom with illegal location name="},
         houseRoomIs(""),
         {}},
        {"house room, empty at the start",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetEnterHouseRoom("st", ""); },
         {kFailed + " action=setEnterHouseRoom with missing location name",
          kFailed +
              " action=setEnterHouseRoom with location name equal to current location (before entering map) "
              "name=",
          kFailed + " action=setEnterHouseRoom with illegal location name="},
         houseRoomIs(""),
         {}},
        {"house room, the same",
         [](Tutorial& t) { t.m_enterHouseRoom = "kitchen"; },
         [](Tutorial& t) { t.tutorialActionSetEnterHouseRoom("st", "kitchen"); },
         {kFailed +
          " action=setEnterHouseRoom with location name equal to current location (before entering map) "
          "name=kitchen"},
         houseRoomIs("kitchen"),
         {}},
        {"house room, not a house room",
         nullptr,
         [](Tutorial& t) { t.tutorialActionSetEnterHouseRoom("st", "dressup"); },
         {kFailed + " action=setEnterHouseRoom with illegal location name=dressup"},
         houseRoomIs("dressup"),
         {}},
    });
}

}  // namespace
