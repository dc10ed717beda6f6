#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateTouchHeart.h"

#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZSprite.h"

void TutorialStateTouchHeart::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    TutorialCommon::undimmNode(tutorial._levelProgressParent);
    TutorialCommon::undimmNode(tutorial._levelLabel);
}

void TutorialStateTouchHeart::onTick() {
    if (elapsed > 0.1f) TutorialSteps::tutorialOf(*this).moveToNextStage();
}
