#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateFoodDone.h"

#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZSprite.h"

void TutorialStateFoodDone::onEnter() {
    influenceCreated = false;
    finished = false;
}

void TutorialStateFoodDone::onTick() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    if (!influenceCreated) {
        TutorialCommon::dimmNode(tutorial._bottle, 0);
        tutorial.createInfluence();
        influenceCreated = true;
    }
    if (elapsed > 1.5f && !finished) {
        finished = true;
        TutorialSteps::setVisible(tutorial._levelProgressParent, true);
        runFadeInOutAnimation(tutorial._levelProgressParent, 2);
        if (tutorial._levelLabel) {
            tutorial._levelLabel->setString("1");
            tutorial._levelLabel->setVisible(true);
        }
        tutorial.moveToNextStage();
    }
}
