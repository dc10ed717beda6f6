#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Opening a clothes category: the tool bar comes up on the first tick, and the stage ends
// on the first tick after a category of the side panel was pressed.
class TutorialStateDressUpCategory : public ITutorialState {
public:
    void onEnter() override;
    void onTick() override;

private:
    bool toolsMovePending = false;
};
