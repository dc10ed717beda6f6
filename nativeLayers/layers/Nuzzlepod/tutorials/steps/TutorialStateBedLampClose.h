#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// Putting the baby to sleep: while the crib mobile runs the energy bar fills, and 3 s
// after the instruction page went out the energy hint replays; the stage ends on the first
// tick the mobile is off again after it ran in this stage.
class TutorialStateBedLampClose : public ITutorialState {
public:
    // energyFullAt() once "energyFull" has run.
    static constexpr float kEnergyFullDone = 100000;

    explicit TutorialStateBedLampClose(bool showTextPage) : showTextPage(showTextPage) {}

    void onEnter() override;
    void onTick() override;

    // When the instruction page went out, and when "energyFull" is due (kEnergyFullDone once run).
    float pageOutAt() const { return m_pageOutAt; }
    float energyFullAt() const { return m_energyFullAt; }

private:
    void whileMobileOn();
    void whileMobileOff();

    int energyTarget = 0;
    bool pageOutDone = false;
    float m_pageOutAt = 0;
    float advancedAt = 0;
    float m_energyFullAt = 0;
    bool introShown = false;
    bool showTextPage;
};
