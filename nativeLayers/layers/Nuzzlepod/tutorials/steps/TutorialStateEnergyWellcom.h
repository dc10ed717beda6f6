#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Clears the bedroom down to the lamp before the energy lesson; ends on its first tick.
class TutorialStateEnergyWellcom : public ITutorialState {
public:
    void onTick() override;
};
