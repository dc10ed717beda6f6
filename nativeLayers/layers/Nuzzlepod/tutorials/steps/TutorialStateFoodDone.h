#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// The first reward: the bottle greys out, an experience heart flies to the level bar, and
// after 1.5 s the level bar appears at level 1 and the stage ends.
class TutorialStateFoodDone : public ITutorialState {
public:
    void onEnter() override;
    void onTick() override;

private:
    bool influenceCreated = false;
    bool finished = false;
};
