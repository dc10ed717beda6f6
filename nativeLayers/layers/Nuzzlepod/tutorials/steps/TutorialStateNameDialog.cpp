#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateNameDialog.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"

void TutorialStateNameDialog::onEnter() {
    lastHelpAt = 0;
    blockerRemoved = false;
}

void TutorialStateNameDialog::onTick() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    if (tutorial._profileLayerUnloaded) {
        tutorial.moveToNextStage();
        return;
    }
    if (!tutorial._profilePressed) return;
    if (!blockerRemoved) {
        tutorial.runAnimation("tutorialRemoveBlocker", nullptr, false);
        blockerRemoved = true;
        tutorial.stopAnimationIfRunning("tutorialNameHelp");
        // The leave timelines belong to the opened profile, not to the stage's end.
        onExit();
    }
    const bool hintDue = elapsed > lastHelpAt + kHintEvery;
    if (tutorial._nameEditingBegan) {
        tutorial.stopAnimationIfRunning("editNameHelp");
        if (tutorial._nameEntered && hintDue) {
            tutorial.runAnimation("finishNameHelp", nullptr, true);
            lastHelpAt = elapsed;
        }
    } else if (hintDue) {
        tutorial.runAnimation("editNameHelp", nullptr, false);
        lastHelpAt = elapsed;
    }
}

void TutorialStateNameDialog::onExit() {
    ITutorialState::onExit();
    TutorialSteps::tutorialOf(*this).stopAnimationIfRunning("finishNameHelp");
}
