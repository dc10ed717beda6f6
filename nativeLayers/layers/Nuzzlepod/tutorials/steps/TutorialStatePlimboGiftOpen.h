#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// The gift box opens item by item; each experience landing sets the level bar to the
// room's experience. Leaving shows the model's full coins.
class TutorialStatePlimboGiftOpen : public ITutorialState {
public:
    void onEnter() override;
    // Stops observing and shows the coins; no leave animations.
    void onExit() override;

private:
    void heartCollected();
};
