#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Unfolds the full header with every need bar: the header comes down while the bars
// that were shown go up with it, everything but health and love greys out, and those two
// blink. On leaving, health and love grey out too. The stage ends on the tutorial's own
// triggers.
class TutorialStateFullHeader : public ITutorialState {
public:
    void onEnter() override;
    void onExit() override;
};
