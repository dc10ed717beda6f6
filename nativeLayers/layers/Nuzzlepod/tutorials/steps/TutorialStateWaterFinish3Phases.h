#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWaterFinish.h"

// After the rinse phase of a bath in three phases: no influence, the drying comes next.
class TutorialStateWaterFinish3Phases : public TutorialStateWaterFinish {
public:
    TutorialStateWaterFinish3Phases() : TutorialStateWaterFinish(false) {}
};
