#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// The invitation to name the baby: only the stage's timelines; the tutorial's own triggers
// end it.
class TutorialStateChooseName : public ITutorialState {};
