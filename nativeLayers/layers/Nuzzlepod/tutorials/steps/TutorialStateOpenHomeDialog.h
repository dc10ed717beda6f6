#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Opens the home map, scrolls it to the room the tutorial goes to next and, once there,
// asks the player to tap a room; the tutorial's own triggers (a room tapped) end it.
class TutorialStateOpenHomeDialog : public ITutorialState {
public:
    static constexpr float kScrollDuration = 2;
    static constexpr float kOvershoot = 25;
    static constexpr float kOvershootDuration = 0.3f;
    static constexpr float kEaseRate = 2;

    void onEnter() override;
    void onTick() override;
    // Takes the hint out; no leave timelines.
    void onExit() override;
    void prepareHomeAnimations();

private:
    bool mapReady = false;
};
