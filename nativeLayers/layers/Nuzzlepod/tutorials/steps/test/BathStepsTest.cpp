/*
 * Tests the bath stages by running a whole tutorial against a small bathroom built in code. Each
 * test places its stage between two "help" stages, so index 1 means the stage is running and index
 * 2 that it has moved on. A map stands in for the model's dirt spots, which lets the tests see
 * levels being taken and given back. Animations are checked through the recorded log lines,
 * notifications through a recorder, and progress through the hygiene bar.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/utils/Qx2CC.h"
#include "engine/base/String.h"
#include "engine/nodes/Sprite.h"
#include "kzs/diagnostics/DiagnosticsRecord.h"
#include "kzs/testing/NotificationRecorder.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/kzView/KZRubbingToolSprite.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateSpongeDrag.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/test/OndiTutorialStepTest.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableNode.h"
#include "nodes/KZSprite.h"

namespace {

using ::testing::_;
using Recorder = KZS::testing::NotificationRecorder;

engine::String* text(const std::string& value) { return engine::String::create(value); }

// The bathroom of the tutorial: every bath tool on screen with the two dirt spots as its
// targets, the sponge under the first bath tool, the hygiene bar; the model holds the two
// spots at levels 3 and 2.
class BathStepsTest : public ondisteptest::OndiTutorialStepTest {
protected:
    void SetUp() override {
        OndiTutorialStepTest::SetUp();
        // These defaults make the mock behave like a small store over the spots map. They set no
        // expectations, so a test may cause as many calls as it likes.
        ON_CALL(model, spotExists(_)).WillByDefault([this](const std::string& id) {
            return spots.count(id) > 0;
        });
        ON_CALL(model, getSpotLevel(_)).WillByDefault([this](const std::string& id) {
            // The count check keeps operator[] from adding an unknown id to the map, which would
            // break the later comparisons of the whole map.
            return spots.count(id) ? spots[id] : 0;
        });
        ON_CALL(model, increaseSpotLevel(_)).WillByDefault([this](const std::string& id) {
            if (spots.count(id)) ++spots[id];
        });
        ON_CALL(model, decreaseSpotLevel(_)).WillByDefault([this](const std::string& id) {
            // Levels stop at 0, so one decrease too many shows up as a wrong level after the
            // restore, not as a negative one.
            if (spots.count(id) && spots[id] > 0) --spots[id];
        });
        // logsContaining can only count what is recorded, so recording starts before a test builds
        // its stage.
        KZS::DiagnosticsRecord::instance().setLogRecording(true);
    }
    void TearDown() override {
        KZS::DiagnosticsRecord::instance().setLogRecording(false);
        KZS::DiagnosticsRecord::instance().clear();
        OndiTutorialStepTest::TearDown();
    }

    // The tutorial enters the stage in the bathroom.
    void enterBath(const std::string& stage, bool withSponge = true, bool withTools = true) {
        buildBath(stage, withSponge, withTools);
        tutorial->moveToNextStage();
    }
    // The tutorial waits in a first stage, before the given one, while the bathroom is built.
    void buildBath(const std::string& stage, bool withSponge = true, bool withTools = true) {
        // Refilled on each build, so a test that loops over stages starts every round with the
        // same dirt.
        spots = {{"dirtBody", 3}, {"dirtHead", 2}};
        // The first "help" lets a test change the scene before the stage's onEnter runs; the last
        // gives the stage somewhere to go.
        start({"help", stage, "help"});
        if (withTools) {
            for (const char* id : {"Sponge", "WaterTap", "BathToys", "Towel"}) {
                KZNode* tool = KZNode::create();
                tool->setProperty("toolId", text(id));
                // Two targets mean that one consumption of amount 1 is only half of the work.
                // Without tools this property is missing and a single consumption is enough.
                tool->setProperty("toolTargetIds", text("dirtBody,dirtHead"));
                tutorial->_tools->addChild(tool);
            }
        }
        if (withSponge) {
            sponge = Nuzzlepod::KZRubbingToolSprite::create();
            sponge->setProperty("toolId", text("Sponge"));
            // The sponge stage searches under the first bath tool for a node of this type, so the
            // sponge has to be placed here and not just in the tool panel.
            tutorial->_bath1Tool->addChild(sponge);
        }
        for (const char* id : {"dirtBody", "dirtHead"}) {
            KZNode* target = KZNode::create();
            // The ids match both the targetId values the sponge stage searches for and the keys of
            // the spots map.
            target->setProperty("targetId", text(id));
            target->setContentSize(engine::Size(10, 10));
            tutorial->getView()->addChild(target);
        }
        // A new bar for each build starts at 0, which the checks before the first fill rely on.
        bar = KZProgressBar::create();
        tutorial->_bathNeedParent->addChild(bar);
    }

    // Counts lines, not occurrences: a line that holds the fragment twice adds one.
    static int logsContaining(const std::string& fragment) {
        const auto& logs = KZS::DiagnosticsRecord::instance().logs();
        return static_cast<int>(
            std::count_if(logs.begin(), logs.end(), [&](const KZS::DiagnosticsRecord::LogLine& line) {
                return line.text.find(fragment) != std::string::npos;
            }));
    }

    std::map<std::string, int> spots;
    Nuzzlepod::KZRubbingToolSprite* sponge = nullptr;
    KZProgressBar* bar = nullptr;
};

// One drag stage with the tool it teaches, a tool it does not, and the percentage its constructor
// asks for.
struct Phase {
    const char* stage;
    const char* toolId;
    const char* otherToolId;
    float barTarget;
};

// Two targets: consumptions of any tool count against them, and finishing both ends the
// phase, even at the very first moment of the stage.
TEST_F(BathStepsTest, EachDragPhaseFillsTheHygieneBarWithItsOwnToolAndMovesOnASecondLater) {
    for (const Phase& phase :
         {Phase{"SpongeDrag", "Sponge", "Towel", 50}, Phase{"SpongeDrag3Phases", "Sponge", "Towel", 33},
          Phase{"WaterDrag", "WaterTap", "Sponge", 100}, Phase{"WaterDrag3Phases", "WaterTap", "Sponge", 66},
          Phase{"TowelDrag", "BathToys", "Towel", 100},
          Phase{"TowelDragTowelTool", "Towel", "BathToys", 100}}) {
        SCOPED_TRACE(phase.stage);
        enterBath(phase.stage);
        // The other tool's consumption covers the first target but leaves the bar at 0; the
        // stage's own tool then covers the second and fills it.
        tutorial->consumeTool(phase.otherToolId, 1);
        EXPECT_EQ(bar->getPercentage(), 0);
        tutorial->consumeTool(phase.toolId, 1);
        EXPECT_EQ(bar->getPercentage(), phase.barTarget);
        // Ten ticks are not yet enough for the wait after the fill, and two more pass it. Checking
        // both sides pins the delay and shows that the animation comes with the end of the stage.
        tick(10);
        EXPECT_EQ(stageIndex(), 1);
        EXPECT_EQ(logsContaining("ANIMATION hygieneFull"), 0);
        tick(2);
        EXPECT_EQ(stageIndex(), 2);
        EXPECT_EQ(logsContaining("ANIMATION hygieneFull"), 1);
        // The lines of this round would otherwise be counted in the next one.
        KZS::DiagnosticsRecord::instance().clear();
    }
}

TEST_F(BathStepsTest, TheHelpComesEveryTwoSecondsAndAPartialCleaningPutsItBack) {
    enterBath("WaterDrag");
    // Entry sets lastHelpAt to -0.5, so a two-second interval first runs out after 1.5 s.
    tick(15);
    EXPECT_EQ(logsContaining("ANIMATION bathroomHelp"), 0) << "the first help comes after 1.5 s";
    tick(2);
    EXPECT_EQ(logsContaining("ANIMATION bathroomHelp"), 1);
    tick(15);
    tutorial->consumeTool("WaterTap", 1);
    EXPECT_EQ(bar->getPercentage(), 0) << "one of two targets";
    // By now more than two seconds have passed since the first help but not since the cleaning, so
    // a timer that ignored the cleaning would already show a second line.
    tick(18);
    EXPECT_EQ(logsContaining("ANIMATION bathroomHelp"), 1) << "2 s from the cleaning, not from the last help";
    tick(4);
    EXPECT_EQ(logsContaining("ANIMATION bathroomHelp"), 2);
    tutorial->consumeTool("WaterTap", 1);
    EXPECT_EQ(bar->getPercentage(), 100);
    tick(40);
    EXPECT_EQ(logsContaining("ANIMATION bathroomHelp"), 2) << "no help once the phase is done";
}

TEST_F(BathStepsTest, TheSpongeLessonEmptiesTheDirtSpotsAndGivesThemBackWhenLeft) {
    buildBath("SpongeDrag");
    KZSprite* badge = KZSprite::create();
    // hideCountBadge is expected to find the badge by this property.
    badge->setProperty("overlayId", text("quantity"));
    tutorial->_bath1Tool->addChild(badge);
    tutorial->moveToNextStage();
    // The spots are emptied on the first tick and not on entry, so the checks below need it.
    tick();
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(spots, (std::map<std::string, int>{{"dirtBody", 0}, {"dirtHead", 0}}));
    EXPECT_FALSE(tutorial->_waterTap->isVisible());
    EXPECT_FALSE(tutorial->_levelProgressParent->isVisible());

    auto* held = Nuzzlepod::KZRubbingToolSprite::create();
    tutorial->_tools->addChild(held);
    Recorder drops{"tool.touchEnded"};
    // An amount of 2 covers both targets at once; the ticks that follow carry the stage past its
    // wait and into onExit, where the levels return.
    tutorial->consumeTool("Sponge", 2);
    tick(12);
    ASSERT_EQ(stageIndex(), 2);
    EXPECT_EQ(spots, (std::map<std::string, int>{{"dirtBody", 3}, {"dirtHead", 2}}));
    EXPECT_EQ(drops.posts().size(), 1u) << "a rubbing tool still held is dropped";
}

TEST_F(BathStepsTest, TheSpotsComeBackWhenTheTutorialIsLeftDuringTheLesson) {
    enterBath("SpongeDrag");
    tick();
    // The skip is checked with no further tick: the levels have to be back as soon as the call
    // returns.
    tutorial->tutorialSkipPressed();
    EXPECT_EQ(spots, (std::map<std::string, int>{{"dirtBody", 3}, {"dirtHead", 2}})) << "skip";

    enterBath("SpongeDragMoreTargets");
    tick();
    // Makes sure the lesson really took the levels; otherwise the comparison below would pass
    // without anything being restored.
    ASSERT_EQ(spots["dirtBody"], 0);
    tutorial->coverPressed();
    steps(1);
    EXPECT_EQ(spots, (std::map<std::string, int>{{"dirtBody", 3}, {"dirtHead", 2}})) << "cover page";
}

TEST_F(BathStepsTest, ABathroomWithoutItsSpongeOrToolNodesStillRuns) {
    // The first false leaves out the sponge, the second the tool nodes; the dirt targets and the
    // bar are still built.
    enterBath("SpongeDrag", false, false);
    tick();
    EXPECT_EQ(spots, (std::map<std::string, int>{{"dirtBody", 3}, {"dirtHead", 2}}))
        << "no sponge: spots untouched";
    tutorial->consumeTool("Sponge", 1);
    EXPECT_EQ(bar->getPercentage(), 50) << "a tool without targets is done at its first consumption";
    tick(12);
    EXPECT_EQ(stageIndex(), 2);
}

// One case for the stage with several targets: the number of cures set on the bath tool and the
// bar's expected value.
struct Cures {
    const char* stage;
    int required;  // 0: the first bath tool says nothing
    float barTarget;
};

TEST_F(BathStepsTest, MoreTargetsCountsNoConsumptionBeforeTheRequiredCures) {
    for (const Cures& cures : {Cures{"SpongeDragMoreTargets", 0, 50}, Cures{"SpongeDragMoreTargets", 3, 50},
                               Cures{"SpongeDragMoreTargets3Phases", 2, 33}}) {
        SCOPED_TRACE(std::string(cures.stage) + " " + std::to_string(cures.required));
        enterBath(cures.stage);
        // Set after entry but before the first tick, which is when the stage reads it. With 0 the
        // property stays unset and the stage keeps its default of one.
        if (cures.required > 0) tutorial->_bath1Tool->setProperty("tutorialSpongeTargets", cures.required);
        tick();
        Recorder foam{"showFoamOnHead"};
        // Five would be more than enough for two targets, so a bar still at 0 shows that early
        // consumptions are dropped.
        tutorial->consumeTool("Sponge", 5);
        const int required = std::max(cures.required, 1);
        // Posts all the cures but the last: two for a requirement of 3, none for a requirement of
        // 1.
        for (int cure = 1; cure < required; ++cure) KZLayer::notify("spongeTargetCured", nullptr);
        EXPECT_EQ(bar->getPercentage(), 0);
        EXPECT_TRUE(foam.posts().empty());
        KZLayer::notify("spongeTargetCured", nullptr);
        EXPECT_EQ(foam.names(), std::vector<std::string>{"showFoamOnHead"});
        tutorial->consumeTool("Towel", 1);
        EXPECT_EQ(bar->getPercentage(), cures.barTarget) << "any tool, once the cures are done";
        tick(12);
        EXPECT_EQ(stageIndex(), 2);
    }
}

TEST_F(BathStepsTest, TheRinseBringsTheWaterTapInPlaceOfTheToolButtonsAndTakesItAway) {
    buildBath("WaterDrag");
    KZNode* button = KZNode::create();
    button->setProperty("toolButtonId", text("Sponge"));
    tutorial->_tools->addChild(button);
    // Taken before entry, because the tap's moves are relative and must bring it back to exactly
    // this point after sliding in and again after sliding out.
    const engine::Vec2 tapPlace = tutorial->_waterTap->getPosition();
    engine::Node* holder = tutorial->_waterTap->getParent();
    // Leaving the stage hides the tap's parent; if that were the view itself, the whole scene
    // would vanish.
    ASSERT_NE(holder, tutorial->getView()) << "the layout gives the tap a holder of its own";
    // Built before the stage change, since the notification is posted during onEnter.
    Recorder enter{"BathroomWaterTap.enter"};
    tutorial->moveToNextStage();
    EXPECT_EQ(enter.names(), std::vector<std::string>{"BathroomWaterTap.enter"});
    EXPECT_FALSE(button->isVisible());
    steps(4);
    EXPECT_TRUE(tutorial->_waterTap->isVisible());
    EXPECT_EQ(tutorial->_waterTap->getPosition(), tapPlace);
    tutorial->moveToNextStage();
    // The holder is hidden as soon as the stage is left, while the tap's own hide waits for its
    // slide and is checked after the steps.
    EXPECT_FALSE(holder->isVisible());
    steps(4);
    EXPECT_FALSE(tutorial->_waterTap->isVisible());
    EXPECT_EQ(tutorial->_waterTap->getPosition(), tapPlace);
}

TEST_F(BathStepsTest, TheDryingBringsUpTheSecondBathToolWithoutItsBadgeAndSendsItDownAfter) {
    buildBath("TowelDrag");
    KZSprite* badge = KZSprite::create();
    badge->setProperty("overlayId", text("quantity"));
    tutorial->_bath2Tool->addChild(badge);
    // Hidden beforehand so that the later visibility check proves the entry sequence shows the
    // tool.
    tutorial->_bath2Tool->setVisible(false);
    const engine::Vec2 place = tutorial->_bath2Tool->getPosition();
    tutorial->moveToNextStage();
    EXPECT_FALSE(badge->isVisible());
    steps(3);
    EXPECT_TRUE(tutorial->_bath2Tool->isVisible());
    EXPECT_EQ(tutorial->_bath2Tool->getPosition(), place);
    tutorial->moveToNextStage();
    steps(3);
    EXPECT_EQ(tutorial->_bath2Tool->getPosition(), engine::Vec2(0, -0.4f * Qx2CC::scrn().height));
}

// One finish stage with the exact tick on which it moves on and whether it sends an influence.
struct Finish {
    const char* stage;
    int ticksToMove;
    bool influence;
};

TEST_F(BathStepsTest, FinishStatesMoveOnAndTheRinseAndDryingSendAnInfluence) {
    writePng("icons/xp.png", 8, 8);
    // SpongeFinish needs 11 ticks because it waits until more than a second has passed; the others
    // move on at their first. TowelFinish inherits the influence from WaterFinish, while the
    // variant for three phases turns it off.
    for (const Finish& finish : {Finish{"SpongeFinish", 11, false}, Finish{"WaterFinish", 1, true},
                                 Finish{"WaterFinish3Phases", 1, false}, Finish{"TowelFinish", 1, true}}) {
        SCOPED_TRACE(finish.stage);
        buildBath(finish.stage);
        engine::Sprite* picture = engine::Sprite::create("icons/xp.png");
        tutorial->_xpInfluence->setTexture(picture->getTexture());
        tutorial->moveToNextStage();
        // Counted after entry and before any tick, so the difference at the end is only what the
        // ticks added: one child for an influence, none without.
        const std::size_t headerChildren = tutorial->_header->getChildrenCount();
        // Stops one tick short to show that the stage does not end early; for a count of 1 this
        // runs no tick at all.
        tick(finish.ticksToMove - 1);
        EXPECT_EQ(stageIndex(), 1);
        tick();
        EXPECT_EQ(stageIndex(), 2);
        EXPECT_EQ(tutorial->_header->getChildrenCount(), headerChildren + (finish.influence ? 1 : 0));
    }
}

}  // namespace
