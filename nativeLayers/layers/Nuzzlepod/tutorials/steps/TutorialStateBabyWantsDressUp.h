#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBabyWants.h"

// The baby wants to get dressed.
class TutorialStateBabyWantsDressUp : public TutorialStateBabyWants {
public:
    TutorialStateBabyWantsDressUp() : TutorialStateBabyWants("ccb/CCBs/babyWants/dressupWants.ccbi") {}
};
