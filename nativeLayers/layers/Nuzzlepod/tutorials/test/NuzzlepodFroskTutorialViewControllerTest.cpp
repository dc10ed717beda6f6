#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "kzs/testing/ExpectedAssertions.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/CVarsContainer.h"
#include "kzs/view/KZSubLayer.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodFroskViewController.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/test/FroskTutorialTest.h"
#include "nodes/KZPressableSprite.h"

namespace {

using namespace frosktutorialtest;
using Recorder = KZS::testing::NotificationRecorder;

// Marks the run of a stage's actions: each stage shows the camera at its start (and, after a
// back walk, the mouth), so the trace says which stage ran and in which mode.
std::string marked(const std::string& name, const std::string& rest = "") {
    return stage(name, actions(action("setVisibleOn", {{"node", text("_camera")}})) +
                           afterBack(action("setVisibleOn", {{"node", text("_mouthNode")}})) + rest);
}

int runs(const std::string& stageName, const std::string& node = "_camera") {
    const std::string line =
        "Tutorial action: Stage= " + stageName + " action=setVisibleOn node=" + node + "\n";
    const std::vector<std::string> lines = traces();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The back button's own trace lines.
std::vector<std::string> backPressTraces() {
    std::vector<std::string> lines;
    for (const std::string& line : traces())
        if (line.rfind("NuzzlepodFroskTutorialViewController::onBackPressed", 0) == 0 ||
            line.rfind("elfInView=", 0) == 0)
            lines.push_back(line);
    return lines;
}

class NuzzlepodFroskTutorialViewControllerTest : public FroskTutorialTest {};

// Every outlet is bound by its name, and the guide's first stage is current.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, InitBindsTheLayoutAndEntersTheFirstStage) {
    writeGuide(stage("s1") + stage("s2"));
    Tutorial* tutorial = createTutorial();
    EXPECT_EQ(KZS::CVarsContainer::instance()->get("tutorialModeFrosk"), 1.0f);
    EXPECT_EQ(currentName(tutorial), "s1");
    const std::vector<std::string>& outlets = Tutorial::outletNames();
    EXPECT_EQ(std::set<std::string>(outlets.begin(), outlets.end()).size(), 61u);
    EXPECT_EQ(outlets[43], "_loadingScreen");
    EXPECT_EQ(outlets[44], "_levelProgressParent");
    for (const std::string& name : Tutorial::nodeNames()) {
        if (name == "_tempXpNode") continue;
        EXPECT_NE(tutorial->getNode(name), nullptr) << name;
    }
    EXPECT_EQ(Tutorial::nodeNames().size(), 51u);
    EXPECT_NE(tutorial->_loadingScreen, nullptr);
    EXPECT_NE(tutorial->_tutorialSkip, nullptr);
    EXPECT_EQ(Tutorial::firstMenuBindings().size() + Tutorial::lastMenuBindings().size(), 16u);
    EXPECT_EQ(Tutorial::observerBindings().size(), 19u);
    EXPECT_EQ(tutorial->getGameCharacter(true), &model);
    EXPECT_EQ(tutorial->getGameCharacter(false), &tutorial->m_tutorialCharacter);
    EXPECT_EQ(tutorial->getCurrentLocation(), "livingroom");
    // The level is written before its label binds, so the label keeps the layout's text.
    EXPECT_EQ(tutorial->_levelLabel->getString(), "");
}

// The skip button shows from the second run on; the debug manager only in debug mode.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, SkipButtonFromTheSecondRunAndDebugManagerInDebugMode) {
    writeGuide(stage("s1"));
    Tutorial* first = createTutorial();
    EXPECT_EQ(first->_tutorialSkip->getScaleX(), 0.0f);
    EXPECT_FALSE(first->_debugManager->isVisible());
    EXPECT_FALSE(first->isCheatMode());

    debugMode(true);
    Tutorial* second = createTutorial();
    EXPECT_EQ(second->_tutorialSkip->getScaleX(), 1.0f);
    EXPECT_TRUE(second->_debugManager->isVisible());
    EXPECT_TRUE(second->isCheatMode());
}

// Entering the stage hides the pet until the scene has appeared, then shows it after 0.1 s;
// the loading screen goes and the look is undressed.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, EnteringTheStageShowsThePetAndHidesTheLoadingScreen) {
    writeGuide(stage("s1"));
    Tutorial* tutorial = createTutorial();
    Recorder recorder{"undressCharacter"};
    tutorial->onEnter();
    EXPECT_FALSE(tutorial->_character->isVisible());
    show(tutorial);
    steps(1);
    EXPECT_EQ(recorder.count("undressCharacter"), 1u);
    EXPECT_FALSE(tutorial->_loadingScreen->isVisible());
    steps(2);
    EXPECT_TRUE(tutorial->_character->isVisible());
}

// Without its layout the controller is made all the same, with no stage and no tick.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, WithoutTheLayoutInitFailsAndNothingRuns) {
    writeGuide(stage("s1"));
    removeAsset(Tutorial::kLayout);
    auto* tutorial = keep(new Tutorial(model));
    tutorial->autorelease();
    EXPECT_FALSE(tutorial->init());
    EXPECT_EQ(tutorial->getCurrentStage(), nullptr);
    tutorial->tutorialNextPressed(nullptr);
    tutorial->tutorialTick(0.1f);
    EXPECT_TRUE(reported().empty());
}

// A layout that binds none of the outlets still loads: the skip button and the debug
// manager are only set when the layout has them.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, ALayoutWithoutTheOutletsStillRuns) {
    writeGuide(stage("s1", "<key>stageEndTime</key><real>0.5</real>", "automatic") + stage("s2"));
    writeLayout(Tutorial::kLayout, "");
    debugMode(true);
    Tutorial* tutorial = showTutorial();
    EXPECT_EQ(tutorial->_debugManager, nullptr);
    EXPECT_EQ(tutorial->_tutorialSkip, nullptr);
    steps(10);
    EXPECT_EQ(currentName(tutorial), "s2");
}

// The stages run in guide order; once the last has ended the next button, the notification
// and the tick do nothing but run "hideSkip" again.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, StagesRunInOrderAndTheEndOnlyHidesTheSkip) {
    writeGuide(marked("s1") + marked("s2"));
    Tutorial* tutorial = showTutorial();
    EXPECT_EQ(runs("s1"), 1);
    tutorial->tutorialNextPressed(nullptr);
    EXPECT_EQ(currentName(tutorial), "s2");
    steps(1);
    EXPECT_EQ(runs("s2"), 1);
    EXPECT_FALSE(tutorial->isAnimationRunning("hideSkip"));

    post("moveToNextStage");
    EXPECT_EQ(tutorial->getCurrentStage(), nullptr);
    EXPECT_TRUE(tutorial->isAnimationRunning("hideSkip"));
    tutorial->stopAnimationIfRunning("hideSkip");
    tutorial->tutorialNextPressed(nullptr);
    EXPECT_FALSE(tutorial->isAnimationRunning("hideSkip"));
    post("moveToNextStage");
    EXPECT_TRUE(tutorial->isAnimationRunning("hideSkip"));
    steps(5);
    EXPECT_EQ(runs("s1") + runs("s2"), 2);
}

// A back walk restarts a stage without "goPrevOnBackButton" and walks back over those with
// it, into the first stage without it in after-back mode; a walk that would go past the
// first stage is reported and stops there.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, BackWalkRestartsOrGoesBackAndStopsAtTheFirstStage) {
    struct Case {
        std::string guide;
        int forward;  // stages passed before the back press
        std::string landing;
        bool afterBack;
        bool reportsPastFirst;
    };
    const Case cases[] = {
        {marked("s1") + marked("s2"), 1, "s2", false, false},
        {marked("s1") + marked("s2", kGoPrev) + marked("s3", kGoPrev) + marked("s4"), 2, "s1", true, false},
        {marked("s1") + marked("s2", kGoPrev) + marked("s3"), 2, "s3", false, false},
        {marked("s1", kGoPrev) + marked("s2", kGoPrev), 1, "s1", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide);
        KZS::testing::ExpectedAssertions expected;
        writeGuide(c.guide);
        Tutorial* tutorial = showTutorial();
        for (int i = 0; i < c.forward; ++i) tutorial->moveToNextStage();
        steps(3);
        clearDiagnostics();
        tutorial->m_suspended = true;
        tutorial->moveToPrevStage();
        EXPECT_FALSE(tutorial->m_suspended);
        EXPECT_EQ(currentName(tutorial), c.landing);
        EXPECT_EQ(tutorial->getCurrentStage()->isAfterBack(), c.afterBack);
        EXPECT_EQ(tutorial->getCurrentStage()->getElapsed(), 0.0f);
        steps(5);
        EXPECT_EQ(runs(c.landing, c.afterBack ? "_mouthNode" : "_camera"), 1);
        const std::vector<std::string> messages = reported();
        EXPECT_EQ(std::count(messages.begin(), messages.end(),
                             "GoPrev on BackButton click - returned to before first stage!"),
                  c.reportsPastFirst ? 1 : 0);
    }
}

// After a back walk the tutorial goes forward again from where it landed; leaving the stage
// it landed on takes its help away as any stage's leaving does.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, AfterABackWalkTheStagesGoForwardAgain) {
    writeGuide(stage("s1", afterBack(action("stageHelp"))) + marked("s2", kGoPrev) + marked("s3"));
    Tutorial* tutorial = showTutorial();
    tutorial->moveToNextStage();
    tutorial->moveToPrevStage();
    EXPECT_EQ(currentName(tutorial), "s1");
    steps(1);
    FroskTutorialStage* first = tutorial->getCurrentStage();
    ASSERT_TRUE(first->isHelpShown());
    tutorial->moveToNextStage();
    EXPECT_FALSE(first->isHelpShown());
    EXPECT_TRUE(tutorial->isAnimationRunning("GuideHelpOut.s1"));
    tutorial->moveToNextStage();
    EXPECT_EQ(currentName(tutorial), "s3");
    tutorial->moveToNextStage();
    EXPECT_EQ(tutorial->getCurrentStage(), nullptr);
    tutorial->moveToPrevStage();
    EXPECT_TRUE(tutorial->isAnimationRunning("hideSkip"));
}

// A tool in the hand holds the suspendable timelines of a stage; the next stage runs its own.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, AStageMoveEndsTheSuspension) {
    const std::string wave =
        actions(action("animation", {{"name", text("wave")}, {"allowSuspend", "<true/>"}}));
    writeGuide(stage("s1", wave) + stage("s2", wave));
    Tutorial* tutorial = showTutorial();
    tutorial->stopAnimationIfRunning("wave");
    post("tool.touchBegan", {{"notificationId", "tool.touchBegan"}});
    EXPECT_TRUE(tutorial->isSuspended());
    tutorial->moveToNextStage();
    EXPECT_FALSE(tutorial->isSuspended());
    EXPECT_EQ(tutorial->m_suspendableAnimation, "");
    steps(1);
    EXPECT_TRUE(tutorial->isAnimationRunning("wave"));
}

// What a back press does, first match wins.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, BackButtonTable) {
    struct Case {
        const char* label;
        bool skipDialogOpen;
        bool help;
        bool dialogOpen;
        bool skipShown;
        const char* operation;
        const char* decision;  // the trace line of the case taken, if any
        std::vector<std::string> posts;
        std::string stageAfter;
        bool cover;
    };
    const Case cases[] = {
        {"skip dialog open",
         true,
         true,
         true,
         true,
         "closePopUps",
         "closeSkipDialog",
         {"skipTutorialClose"},
         "s2",
         false},
        {"help in", false, true, true, true, "closePopUps", "removeHelp", {}, "s2", false},
        {"map open",
         false,
         false,
         true,
         false,
         "closePopUps",
         "closeMapDialog",
         {"closeAllDialogs"},
         "s1",
         false},
        {"nothing open", false, false, false, true, "closePopUps", nullptr, {}, "s2", false},
        {"skip offered",
         false,
         false,
         false,
         true,
         "moveToCoverPage",
         "openSkipDialog",
         {"skipTutorialOpen"},
         "s2",
         false},
        {"skip offered, other",
         false,
         false,
         false,
         true,
         "somethingElse",
         "openSkipDialog",
         {"skipTutorialOpen"},
         "s2",
         false},
        {"first run", false, false, false, false, "moveToCoverPage", "moveToCover", {}, "s2", true},
        {"first run, other", false, false, false, false, "somethingElse", nullptr, {}, "s2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        writeGuide(stage("s1") + stage("s2", kGoPrev + actions(action("stageHelp"))));
        Tutorial* tutorial = showTutorial();
        tutorial->moveToNextStage();
        steps(1);
        ASSERT_TRUE(tutorial->getCurrentStage()->isHelpShown());
        if (!c.help) tutorial->tutorialActionHelpOut("s2");
        tutorial->m_skipDialogOpen = c.skipDialogOpen;
        tutorial->m_dialogOpen = c.dialogOpen;
        tutorial->_tutorialSkip->setScaleX(c.skipShown ? 1.0f : 0.0f);
        Recorder recorder{"skipTutorialClose", "closeAllDialogs", "skipTutorialOpen"};
        clearDiagnostics();
        post("backButtonReaction", {{"backButtonOperation", c.operation}});
        EXPECT_EQ(recorder.names(), c.posts);
        const std::string prefix = "NuzzlepodFroskTutorialViewController::onBackPressed";
        std::vector<std::string> expectedTraces = {prefix + " -->", prefix + " operation=" + c.operation,
                                                   std::string("elfInView=") + (c.help ? "true" : "false")};
        if (c.decision) expectedTraces.push_back(prefix + " " + c.decision);
        expectedTraces.push_back(prefix + " <--");
        EXPECT_EQ(backPressTraces(), expectedTraces);
        EXPECT_EQ(currentName(tutorial), c.stageAfter);
        // Every press suspends; a walk back clears it again.
        EXPECT_EQ(tutorial->isSuspended(), c.stageAfter == "s2");
        EXPECT_EQ(tutorial->getCurrentStage()->isHelpShown(), c.help && c.skipDialogOpen);
        steps(2);
        EXPECT_EQ(runningScreen() != tutorial, c.cover);
    }
}

// The skip takes the darker and then the blocker away (the root runs one timeline at a
// time, so the blocker's is the one left running) and moves to the bathroom.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, SkipMovesToTheBathroom) {
    writeGuide(stage("s1"));
    Tutorial* tutorial = showTutorial();
    tutorial->tutorialSkip();
    EXPECT_TRUE(tutorial->isAnimationRunning("hideBlocker"));
    EXPECT_EQ(tutorial->getCurrentLocation(), "bathroom");
    EXPECT_FALSE(tutorial->m_locationChangeInProgress);
}

// A back press without a payload or a stage is reported and still decided.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, BackButtonWithoutPayloadOrStageIsReported) {
    KZS::testing::ExpectedAssertions expected;
    writeGuide("");
    Tutorial* tutorial = showTutorial();
    tutorial->_tutorialSkip->setScaleX(1);
    Recorder recorder{"skipTutorialOpen"};
    post("backButtonReaction");
    EXPECT_EQ(reported(), (std::vector<std::string>{"payload.dictionary", "m_currentTutorialStage"}));
    EXPECT_EQ(recorder.count("skipTutorialOpen"), 1u);
}

// A consumed tool ends a stage waiting for it; the guitar's visit pauses the music and its
// use gives it back. The model consumes nothing.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, ConsumingAToolReachesTheStageAndTheGuitarsMusic) {
    writeGuide(stage("s1", "<key>stageEndTools</key><string>guitarTool1</string>", "toolUse") + stage("s2"));
    Tutorial* tutorial = showTutorial();
    auto* audio = qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine();
    audio->playBackgroundMusic("music.mp3", true, 0);
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    post("tool.visit", {{"toolId", "guitarTool1"}});
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_CALL(model, consumeTool(::testing::_, ::testing::_, ::testing::_)).Times(0);
    EXPECT_FALSE(tutorial->consumeTool("guitarTool1", 1));
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(currentName(tutorial), "s2");
}

// Leaving the stage ends the observers and the tick; the controller's end lets influences
// be touched again.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, LeavingTheStageEndsObserversAndTick) {
    writeGuide(stage("s1", "<key>stageEndTime</key><real>0.5</real>", "automatic") + stage("s2"));
    {
        Tutorial* tutorial = showTutorial();
        const float elapsed = tutorial->getCurrentStage()->getElapsed();
        tutorial->onExit();
        post("moveToNextStage");
        steps(10);
        EXPECT_EQ(currentName(tutorial), "s1");
        EXPECT_EQ(tutorial->getCurrentStage()->getElapsed(), elapsed);
    }
    InfluenceSprite::m_ignoreTouch = true;
    auto* other = new Tutorial(model);
    other->init();
    other->release();
    EXPECT_FALSE(InfluenceSprite::m_ignoreTouch);
}

// The dialog node is held while set, so a dialog whose layer has already gone is let go
// without being touched, and one still shown is taken off its parent.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, TheDialogNodeIsHeldUntilItIsClosed) {
    writeGuide(stage("s1"));
    Tutorial* tutorial = showTutorial();
    for (bool removedFirst : {true, false}) {
        SCOPED_TRACE(removedFirst);
        auto* dialog = KZSubLayer::create();
        tutorial->_dialogs->addChild(dialog);
        tutorial->setDialogNode(dialog);
        if (removedFirst) dialog->removeFromParentAndCleanup(true);
        EXPECT_EQ(tutorial->m_dialogNode, dialog);
        tutorial->closeDialogNode();
        EXPECT_EQ(tutorial->m_dialogNode, nullptr);
        EXPECT_TRUE(tutorial->_dialogs->getChildren().empty());
    }
}

// The hand-over builds the edition's pet scene; without its layout it reports false and
// leaves the closing flag down.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, HandOverWithoutThePetSceneReportsFalse) {
    writeGuide(stage("s1"));
    Tutorial* tutorial = createTutorial();
    EXPECT_FALSE(tutorial->preLoadViewController(1));
    EXPECT_EQ(KZS::CVarsContainer::instance()->get("tutorialModeFrosk"), 0.0f);
    EXPECT_EQ(KZS::CVarsContainer::instance()->get("closingTutorialFrosk"), 0.0f);
    EXPECT_FALSE(tutorial->moveToViewController());
}

// With the edition's files the pet scene is built ahead, then replaces the tutorial.
TEST_F(NuzzlepodFroskTutorialViewControllerTest, HandOverBuildsThePetSceneAndThenShowsIt) {
    layEditionAssets();
    writeGuide(stage("s1"));
    Tutorial* tutorial = showTutorial();
    ASSERT_TRUE(tutorial->preLoadViewController(0));
    EXPECT_EQ(KZS::CVarsContainer::instance()->get("tutorialModeFrosk"), 0.0f);
    EXPECT_EQ(KZS::CVarsContainer::instance()->get("closingTutorialFrosk"), 1.0f);
    EXPECT_EQ(runningScreen(), tutorial);
    EXPECT_TRUE(tutorial->moveToViewController());
    EXPECT_EQ(KZS::CVarsContainer::instance()->get("closingTutorialFrosk"), 0.0f);
    steps(2);
    EXPECT_NE(dynamic_cast<NuzzlepodFroskViewController*>(runningScreen()), nullptr);
}

}  // namespace
