#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// The last map visit: the map opens at the dress-up room, whose particles light up; the
// tutorial's own triggers end it, and leaving it marks the tutorial passed.
class TutorialStateHomeDialogToScene : public ITutorialState {
public:
    void onEnter() override;
    void onTick() override;
    // No leave timelines.
    void onExit() override;

private:
    bool particlesPending = false;
};
