#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWaterDrag.h"

// The rinse phase of a bath in three phases: the bar fills to two thirds.
class TutorialStateWaterDrag3Phases : public TutorialStateWaterDrag {
public:
    TutorialStateWaterDrag3Phases() : TutorialStateWaterDrag(66) {}
};
