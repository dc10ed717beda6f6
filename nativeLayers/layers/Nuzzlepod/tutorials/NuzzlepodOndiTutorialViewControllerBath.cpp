#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateSpongeDrag.h"

// Called when the tutorial is skipped and when it leaves the stage (the cover page, the
// hand-over): the model never keeps the emptied spots.
void NuzzlepodOndiTutorialViewController::restoreSpongeLevels() {
    if (auto* lesson = dynamic_cast<TutorialStateSpongeDrag*>(_currentState)) lesson->resetSpongeLevel();
}
