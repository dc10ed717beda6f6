#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Points at the help button: it lights up for the stage and greys out when the stage is
// left. The stage ends on the tutorial's own triggers.
class TutorialStateHelp : public ITutorialState {
public:
    void onEnter() override;
    void onExit() override;
};
