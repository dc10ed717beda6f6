/*
 * Asks the context to suppress idle behaviour on entry and does nothing more.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlayGround.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"

void TutorialStatePlayGround::onEnter() { context().suppressIdle(); }
