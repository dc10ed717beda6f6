#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Shows and blinks the home button; ends once it is pressed after the stage began.
class TutorialStateShowHome : public ITutorialState {
public:
    void onEnter() override;
    void onTick() override;
    // Stops the home hint; no leave timelines.
    void onExit() override;
};
