#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDressUpCategory.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/DressUpToolsPanel.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"

void TutorialStateDressUpCategory::onEnter() { toolsMovePending = true; }

void TutorialStateDressUpCategory::onTick() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    if (toolsMovePending) {
        DressUpToolsPanel::moveAway(tutorial);
        toolsMovePending = false;
    }
    if (tutorial._categoryPressed) tutorial.moveToNextStage();
}
