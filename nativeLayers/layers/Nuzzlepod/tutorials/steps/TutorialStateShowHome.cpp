/*
 * Shows the home button, fades it in and out, and polls on each tick until a press has been
 * recorded.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateShowHome.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZPressableSprite.h"

void TutorialStateShowHome::onEnter() {
    TutorialStepContext& tutorial = context();
    TutorialSteps::setVisible(tutorial.homeButton(), true);
    // A press remembered from before would otherwise end the stage on its first tick, so it is
    // cleared on entry.
    tutorial.forgetHomePressed();
    runFadeInOutAnimation(tutorial.homeButton(), 0);
}

void TutorialStateShowHome::onTick() {
    TutorialStepContext& tutorial = context();
    if (tutorial.wasHomePressed()) tutorial.moveToNextStage();
}

void TutorialStateShowHome::onExit() { context().stopAnimationIfRunning("tutorialHomeHelp"); }
