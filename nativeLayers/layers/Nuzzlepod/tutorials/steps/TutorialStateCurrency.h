#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Introduces the coin counter: 200 coins, the counter comes down and blinks while the
// level bar greys out. The stage ends on the tutorial's own triggers.
class TutorialStateCurrency : public ITutorialState {
public:
    void onEnter() override;
};
