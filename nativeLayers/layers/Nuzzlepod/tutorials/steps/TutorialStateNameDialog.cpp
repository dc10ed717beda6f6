/*
 * Polls the profile dialog through the context and picks the hint that fits how far the player has
 * got. The unloaded layer is checked first, so the tick that ends the stage starts no hint. Both
 * hints share lastHelpAt, so changing from one to the other keeps the gap.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateNameDialog.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"

void TutorialStateNameDialog::onEnter() {
    lastHelpAt = 0;
    blockerRemoved = false;
}

void TutorialStateNameDialog::onTick() {
    TutorialStepContext& tutorial = context();
    if (tutorial.wasProfileLayerUnloaded()) {
        tutorial.moveToNextStage();
        return;
    }
    if (!tutorial.wasProfilePressed()) return;
    // Runs once per entry. It calls onExit() while the stage goes on, so onExit() must stand being
    // run more than once.
    if (!blockerRemoved) {
        tutorial.runAnimation("tutorialRemoveBlocker", nullptr, false);
        blockerRemoved = true;
        tutorial.stopAnimationIfRunning("tutorialNameHelp");
        // The leave timelines belong to the opened profile, not to the stage's end.
        onExit();
    }
    const bool hintDue = elapsed() > lastHelpAt + kHintEvery;
    if (tutorial.hasNameEditingBegun()) {
        tutorial.stopAnimationIfRunning("editNameHelp");
        // While a name is being edited but none is entered yet, no hint plays.
        if (tutorial.wasNameEntered() && hintDue) {
            tutorial.runAnimation("finishNameHelp", nullptr, true);
            lastHelpAt = elapsed();
        }
    } else if (hintDue) {
        tutorial.runAnimation("editNameHelp", nullptr, false);
        lastHelpAt = elapsed();
    }
}

void TutorialStateNameDialog::onExit() {
    ITutorialState::onExit();
    context().stopAnimationIfRunning("finishNameHelp");
}
