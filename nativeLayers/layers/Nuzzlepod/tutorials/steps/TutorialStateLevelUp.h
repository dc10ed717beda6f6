#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

// A staged level-up: the bar fills and bursts, the baby claps, the level-up dialog opens
// 2 s in and closes itself from 6 s on; the stage ends when the dialog starts closing.
class TutorialStateLevelUp : public ITutorialState {
public:
    static constexpr const char* kDialog = "ccb/CCBs/UI/dialogs/levelUp/levelUp.ccbi";
    static constexpr const char* kTutorialDialog = "ccb/CCBs/UI/dialogs/levelUp/tutorialLevelUp.ccbi";
    // The look the baby takes on at the level-3 celebration.
    static constexpr int kLevel3VisualState = 2;

    explicit TutorialStateLevelUp(int level) : level(level) {}

    void onEnter() override;
    void onTick() override;
    void onExit() override;
    void levelUpDialogClose();

private:
    void showDialog();

    bool dialogShown = false;
    bool started = false;
    bool clapsPlayed = false;
    bool closed = false;
    int level;
};
