#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// The first reward of play: experience and 40 coins fly to the header; the stage moves on
// once both have landed, in either order. The money shown leaves out what the tutorial is
// still to hand out. Influences and observers are set up once per object, on the second
// tick of its first run.
class TutorialStatePlaygroundCurrencies : public ITutorialState {
public:
    explicit TutorialStatePlaygroundCurrencies(int level) : level(level) {}

    void onEnter() override;
    void onTick() override;

private:
    void heartCollected();
    void coinCollected();
    void finishOnceBothLanded();

    int level;
    bool setupPending = true;
    bool heartArrived = false;
    bool coinArrived = false;
};
