#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Buying the pacifier in the tutorial market: the lamp greys out and the pacifier lights
// up; when the market opens the stage's leave animations play; a second after the buy
// marker was pressed the coins show the price paid, the market closes and the pacifier
// shows its one piece.
class TutorialStateBuyPacifier : public ITutorialState {
public:
    void onEnter() override;
    void onTick() override;

private:
    bool marketHandled = false;
    bool pressed = false;  // pressedAt holds the moment (a press may come at elapsed() 0)
    float pressedAt = 0;
};
