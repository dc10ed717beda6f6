/*
 * Gives the reward in two steps: the first tick dims the bottle and creates the influence, and a
 * tick past 1.5 s shows the level bar and advances. Both flags are cleared on entry, so the steps
 * run again if the stage is entered again.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateFoodDone.h"

#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZSprite.h"

void TutorialStateFoodDone::onEnter() {
    influenceCreated = false;
    finished = false;
}

void TutorialStateFoodDone::onTick() {
    TutorialStepContext& tutorial = context();
    if (!influenceCreated) {
        TutorialCommon::dimmNode(tutorial.bottle(), 0);
        tutorial.createInfluence();
        influenceCreated = true;
    }
    // finished is set before the advance, so a further tick cannot advance a second time.
    if (elapsed() > 1.5f && !finished) {
        finished = true;
        TutorialSteps::setVisible(tutorial.levelProgressParent(), true);
        runFadeInOutAnimation(tutorial.levelProgressParent(), 2);
        if (tutorial.levelLabel()) {
            tutorial.levelLabel()->setString("1");
            tutorial.levelLabel()->setVisible(true);
        }
        tutorial.moveToNextStage();
    }
}
