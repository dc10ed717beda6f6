#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Putting a shirt on: hints lead to a clothes category and to a tool; the first item put
// on (a consumed tool other than the bottle, or an item that becomes visible) fills the
// love bar over 3.7 s, and 3 s later the stage ends with an experience heart.
class TutorialStateDressUp : public ITutorialState {
public:
    static constexpr float kLoveFill = 3.7f;

    void onEnter() override;
    void onConsumeTool(const std::string& toolId, int amount) override;
    void onTick() override;
    // Stops listening; no leave animations.
    void onExit() override;
    void onDressUpItemBecomeVisible();

private:
    void runHints();

    bool toolsMovePending = false;
    bool categoryHintActive = false;
    bool advancePending = false;
    bool barSoundPending = false;
    float lastHelpAt = 0;
    // Moment of the first counted consumption; negative while there was none, so one at
    // the very start of the stage counts once too.
    float consumedAt = -1;
};
