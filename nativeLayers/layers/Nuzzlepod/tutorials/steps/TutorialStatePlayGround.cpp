#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlayGround.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"

void TutorialStatePlayGround::onEnter() { TutorialSteps::tutorialOf(*this)._idleSuppressed = true; }
