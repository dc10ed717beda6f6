#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// The gift is ready at once; experience landing meanwhile sets the level bar. The gift
// opening ends the stage.
class TutorialStatePlimboGiftClick : public ITutorialState {
public:
    void onEnter() override;
    // Stops observing; no leave animations.
    void onExit() override;

private:
    void heartCollected();
};
