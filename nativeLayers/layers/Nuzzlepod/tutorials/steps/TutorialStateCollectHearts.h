#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Collecting the experience heart a finished care action released: when the first heart
// lands, the room's helping hand goes, the level bar rises by the room's experience and
// the stage ends once the bar has risen (0.925 s).
class TutorialStateCollectHearts : public ITutorialState {
public:
    static constexpr float kBarRise = 0.925f;

    void onEnter() override;
    void onTick() override;
    // Stops listening, so a heart landing in a later stage raises nothing from here; then
    // the leave animations.
    void onExit() override;
    void heartCollected();

private:
    bool heartArrived = false;
    float experienceGain = 0;
    float arrivedAt = -1;  // negative while no heart has arrived
};
