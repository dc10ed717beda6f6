#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateHelp.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"

void TutorialStateHelp::onEnter() {
    TutorialCommon::undimmNode(TutorialSteps::tutorialOf(*this)._helpParent);
}

void TutorialStateHelp::onExit() {
    ITutorialState::onExit();
    TutorialCommon::dimmNode(TutorialSteps::tutorialOf(*this)._helpParent, 0);
}
