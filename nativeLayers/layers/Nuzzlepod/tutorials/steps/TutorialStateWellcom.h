#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// The welcome screen: the header's level, currency, home and daily-task nodes are hidden
// until the steps that introduce them. The stage ends by the tutorial's own triggers.
class TutorialStateWellcom : public ITutorialState {
public:
    void onEnter() override;
};
