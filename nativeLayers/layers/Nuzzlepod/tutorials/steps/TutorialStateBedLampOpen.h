#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Greys out the bedroom's other toys while the lamp is the thing to touch; ends on its
// first tick.
class TutorialStateBedLampOpen : public ITutorialState {
public:
    void onEnter() override;
    void onTick() override;
};
