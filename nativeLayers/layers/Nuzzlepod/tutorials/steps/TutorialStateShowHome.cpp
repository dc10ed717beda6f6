#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateShowHome.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZPressableSprite.h"

void TutorialStateShowHome::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    TutorialSteps::setVisible(tutorial._homeButton, true);
    tutorial._homePressed = false;
    runFadeInOutAnimation(tutorial._homeButton, 0);
}

void TutorialStateShowHome::onTick() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    if (tutorial._homePressed) tutorial.moveToNextStage();
}

void TutorialStateShowHome::onExit() {
    TutorialSteps::tutorialOf(*this).stopAnimationIfRunning("tutorialHomeHelp");
}
