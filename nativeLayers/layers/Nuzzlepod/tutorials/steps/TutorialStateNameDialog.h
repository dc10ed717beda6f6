#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Naming the baby in the profile dialog: once the profile is open the blocker goes and the
// leave timelines play; a hint replays every 2 s (how to edit, then, with a name typed,
// how to finish). The stage ends when the profile dialog is gone.
class TutorialStateNameDialog : public ITutorialState {
public:
    static constexpr float kHintEvery = 2;

    void onEnter() override;
    void onTick() override;
    void onExit() override;

private:
    float lastHelpAt = 0;
    bool blockerRemoved = false;
};
