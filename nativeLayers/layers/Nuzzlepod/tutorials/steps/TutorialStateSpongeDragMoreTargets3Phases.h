#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateSpongeDragMoreTargets.h"

// The sponge phase over several targets in a bath of three phases: the bar fills to a third.
class TutorialStateSpongeDragMoreTargets3Phases : public TutorialStateSpongeDragMoreTargets {
public:
    TutorialStateSpongeDragMoreTargets3Phases() : TutorialStateSpongeDragMoreTargets(33) {}
};
