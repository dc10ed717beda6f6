#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWaterFinish.h"

// After the drying phase: as after the rinse, the level bar comes back and an
// experience influence flies to it before the next stage.
class TutorialStateTowelFinish : public TutorialStateWaterFinish {};
