#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Brings the level bar back into view; ends on its third tick.
class TutorialStateTouchHeart : public ITutorialState {
public:
    void onEnter() override;
    void onTick() override;
};
