/*
 * Runs a long list of tutorial steps with their layout nodes set to null, to show that a step
 * copes with missing nodes on entry, while ticking and when left. Each step gets the same script:
 * flags are raised between runs of ticks, every tool is consumed, a cure is posted, and the stage
 * is moved on by hand if it still waits. The script is not fitted to a step, so most of it may
 * mean nothing to the one being run.
 */
#include <gtest/gtest.h>

#include <string>

#include "kzs/NotificationCenter.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/test/OndiTutorialStepTest.h"

namespace {

// A layout may lack any of the header, bedroom, bathroom and map nodes the steps work on:
// each step then plays its whole course (every flag it reads set in turn, every tool used)
// without them.
class StepsWithoutOutletsTest : public ondisteptest::OndiTutorialStepTest {
protected:
    // Has to run after start and before the step is entered, so that the step's entry code already
    // meets the null pointers.
    void dropOutlets() {
        ondisteptest::StepTutorial& t = *tutorial;
        t._levelProgressParent = nullptr;
        t._levelLabel = nullptr;
        t._tutorialInstructions = nullptr;
        t._energyProgressParent = nullptr;
        t._lampNode = nullptr;
        t._pacifierNode = nullptr;
        t._sheetsBtn = nullptr;
        t._teddyBtn = nullptr;
        t._sheetsPressable = nullptr;
        t._teddyPressable = nullptr;
        t._homeButton = nullptr;
        t._tools = nullptr;
        t._bath1Tool = nullptr;
        t._bath2Tool = nullptr;
        t._waterTap = nullptr;
        t._bathNext = nullptr;
        t._bathNeedParent = nullptr;
        t._currencyLabel = nullptr;
        t._currencyParent = nullptr;
        t._header = nullptr;
        t._hungerNeedParent = nullptr;
        t._funParent = nullptr;
        t._midButtonsParent = nullptr;
        t._healthParent = nullptr;
        t._loveParent = nullptr;
        t._helpParent = nullptr;
    }
};

TEST_F(StepsWithoutOutletsTest, EveryStepRunsItsCourseWithoutItsNodes) {
    const char* const stages[] = {"levelUp",
                                  "LevelUp3Close",
                                  "energyWellcom",
                                  "bedLampOpen",
                                  "bedLampClose",
                                  "BedRoomLampOnSimple",
                                  "chooseName",
                                  "touchHeart",
                                  "nameDialog",
                                  "showHome",
                                  "openHomeDialog",
                                  "BathEntered",
                                  "homeDialog",
                                  "MapButtonTappedFinal",
                                  "SpongeDrag",
                                  "SpongeDragMoreTargets3Phases",
                                  "SpongeFinish",
                                  "WaterDrag",
                                  "WaterFinish3Phases",
                                  "TowelDragTowelTool",
                                  "TowelFinish",
                                  "currency",
                                  "buyPacifier",
                                  "usePacifier",
                                  "fullHeader",
                                  "help"};
    for (const char* stage : stages) {
        SCOPED_TRACE(stage);
        // The step under test sits at index 1 between two plain name stages, so an index of 2 or
        // more means it was left.
        start({"chooseName", stage, "chooseName"});
        dropOutlets();
        tutorial->moveToNextStage();
        tick(5);
        // These flags are raised only after five ticks, so a step first runs with them unset and
        // then sees them change.
        tutorial->_mobileOn = true;
        tutorial->_profilePressed = true;
        tutorial->_marketShown = true;
        tick(35);
        tutorial->_nameEditingBegan = true;
        tutorial->_nameEntered = true;
        tutorial->_homePressed = true;
        tick(25);
        for (const char* tool : {"Sponge", "WaterTap", "BathToys", "Towel", "Pacifier"})
            tutorial->consumeTool(tool, 5);
        KZS::NotificationCenter::sharedNotificationCenter()->post("spongeTargetCured", {}, nullptr);
        tutorial->consumeTool("Sponge", 1);
        tutorial->_pacifierMarkerPressed = true;
        // Switched off only after 60 ticks with it on, so a step that waits for on and then off
        // can see both.
        tutorial->_mobileOn = false;
        tick(30);
        if (stageIndex() == 1) tutorial->moveToNextStage();
        // Leaving may also mean handing over to the next scene, which need not raise the index, so
        // either sign is accepted.
        EXPECT_TRUE(stageIndex() >= 2 || !tutorial->handOvers.empty()) << "the stage was left";
        // Each step gets a fresh tutorial, so flags and consumed tools do not carry over to the
        // next one.
        TearDown();
        SetUp();
    }
}

}  // namespace
