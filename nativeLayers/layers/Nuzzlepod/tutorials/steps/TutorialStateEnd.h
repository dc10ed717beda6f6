#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// The last stage: its first tick moves on, which ends the tutorial.
class TutorialStateEnd : public ITutorialState {
public:
    void onTick() override;
};
