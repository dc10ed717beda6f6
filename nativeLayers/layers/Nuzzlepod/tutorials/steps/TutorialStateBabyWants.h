#pragma once

#include <string>

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// A wish bubble: 0.5 s into the stage the bubble's layout is loaded into the baby-wants
// outlet, once per entry, in place of any bubble still shown. The stage ends by the tutorial's own triggers.
class TutorialStateBabyWants : public ITutorialState {
public:
    void onEnter() override;
    void onTick() override;

protected:
    explicit TutorialStateBabyWants(std::string layout) : wantsLayout(std::move(layout)) {}

private:
    std::string wantsLayout;
    bool bubbleLoaded = false;
};
