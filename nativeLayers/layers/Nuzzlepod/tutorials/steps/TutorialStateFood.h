#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Feeding the baby with the bottle: the bottle hint repeats every 2 s until a tool is
// consumed; the hunger bar then fills and the stage ends 1 s after the last consumption.
class TutorialStateFood : public ITutorialState {
public:
    void onEnter() override;
    void onConsumeTool(const std::string& toolId, int amount) override;
    void onTick() override;

    // Whether the bottle hint still repeats.
    bool helpActive() const { return m_helpActive; }

private:
    bool m_helpActive = false;
    float lastHelpAt = 0;
    // Moment of the last consumption; negative while there was none, so a consumption at
    // the very start of the stage counts too.
    float filledAt = -1;
    bool barSoundPending = false;
};
