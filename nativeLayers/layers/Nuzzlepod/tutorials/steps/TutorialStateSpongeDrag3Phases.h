#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateSpongeDrag.h"

// The sponge phase of a bath in three phases: the bar fills to a third.
class TutorialStateSpongeDrag3Phases : public TutorialStateSpongeDrag {
public:
    TutorialStateSpongeDrag3Phases() : TutorialStateSpongeDrag(33) {}
};
