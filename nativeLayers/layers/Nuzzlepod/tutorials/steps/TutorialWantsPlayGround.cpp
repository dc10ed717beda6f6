/*
 * Takes the dimming off the fun display when the stage begins and does nothing else.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialWantsPlayGround.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"

void TutorialWantsPlayGround::onEnter() { TutorialCommon::undimmNode(context().funParent()); }
