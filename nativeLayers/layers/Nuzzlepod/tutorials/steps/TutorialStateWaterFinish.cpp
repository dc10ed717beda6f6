#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWaterFinish.h"

#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZSprite.h"

void TutorialStateWaterFinish::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    TutorialSteps::setVisible(tutorial._levelProgressParent, true);
    TutorialSteps::setVisible(tutorial._levelLabel, true);
}

void TutorialStateWaterFinish::onTick() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    if (m_sendsInfluence) tutorial.createInfluence();
    tutorial.moveToNextStage();
}
