#pragma once

#include <string>

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Giving the baby the pacifier: "pacifierHelp" points at it every second until it is
// used, never while a tool is held; 2 s after the use, on a tick where no tool is held,
// the next stage begins and the pacifier greys out.
class TutorialStateUsePacifier : public ITutorialState {
public:
    void onEnter() override;
    void onConsumeTool(const std::string& toolId, int amount) override;
    void onTick() override;

private:
    bool used = false;
    bool useNoted = false;  // usedAt holds the moment (a use may come at elapsed() 0)
    float usedAt = 0;
    float lastHelpAt = 0;
};
