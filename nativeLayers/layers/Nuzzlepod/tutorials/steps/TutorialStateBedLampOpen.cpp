#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBedLampOpen.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZNode.h"

void TutorialStateBedLampOpen::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    TutorialCommon::dimmNode(tutorial._pacifierNode, 0);
    TutorialCommon::dimmNode(tutorial._sheetsBtn, 0);
    TutorialCommon::dimmNode(tutorial._teddyBtn, 0);
}

void TutorialStateBedLampOpen::onTick() { TutorialSteps::tutorialOf(*this).moveToNextStage(); }
