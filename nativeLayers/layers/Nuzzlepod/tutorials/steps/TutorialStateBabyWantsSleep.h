#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBabyWants.h"

// The baby wants to sleep; its bubble comes 0.5 s after every entry, counted from 0.
class TutorialStateBabyWantsSleep : public TutorialStateBabyWants {
public:
    TutorialStateBabyWantsSleep() : TutorialStateBabyWants("ccb/CCBs/babyWants/bedroomWants.ccbi") {}
    void onEnter() override {
        TutorialStateBabyWants::onEnter();
        restartClock();
    }
};
