#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialWantsPlayGround.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"

void TutorialWantsPlayGround::onEnter() {
    TutorialCommon::undimmNode(TutorialSteps::tutorialOf(*this)._funParent);
}
