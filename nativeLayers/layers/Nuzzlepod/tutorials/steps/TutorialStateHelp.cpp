/*
 * Lights the help button's parent on entry and dims it again on exit, once the base exit has run.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateHelp.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"

void TutorialStateHelp::onEnter() { TutorialCommon::undimmNode(context().helpParent()); }

void TutorialStateHelp::onExit() {
    ITutorialState::onExit();
    TutorialCommon::dimmNode(context().helpParent(), 0);
}
