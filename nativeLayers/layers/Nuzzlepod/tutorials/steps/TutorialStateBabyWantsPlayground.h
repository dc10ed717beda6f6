/*
 * Hands the playground bubble's layout to the base stage, which does the timing and loading.
 */
#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBabyWants.h"

// The baby wants to play.
class TutorialStateBabyWantsPlayground : public TutorialStateBabyWants {
public:
    TutorialStateBabyWantsPlayground() : TutorialStateBabyWants("ccb/CCBs/babyWants/playgroundWants.ccbi") {}
};
