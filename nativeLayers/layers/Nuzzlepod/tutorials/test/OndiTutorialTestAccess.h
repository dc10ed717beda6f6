#pragma once

#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"

// The intro tutorial as its tests reach it; the tests' tutorials derive from it. Only the
// members named here are open to them.
class OndiTutorialTestAccess : public NuzzlepodOndiTutorialViewController {
public:
    using NuzzlepodOndiTutorialViewController::NuzzlepodOndiTutorialViewController;

    // Outlets the tests read, or set to null for a layout without them.
    using NuzzlepodOndiTutorialViewController::_babyWants;
    using NuzzlepodOndiTutorialViewController::_background;
    using NuzzlepodOndiTutorialViewController::_bath1Tool;
    using NuzzlepodOndiTutorialViewController::_bath2Tool;
    using NuzzlepodOndiTutorialViewController::_bathNeedParent;
    using NuzzlepodOndiTutorialViewController::_bathNext;
    using NuzzlepodOndiTutorialViewController::_bottle;
    using NuzzlepodOndiTutorialViewController::_character;
    using NuzzlepodOndiTutorialViewController::_consumablePlaceholder;
    using NuzzlepodOndiTutorialViewController::_currencyInfluence;
    using NuzzlepodOndiTutorialViewController::_currencyLabel;
    using NuzzlepodOndiTutorialViewController::_currencyParent;
    using NuzzlepodOndiTutorialViewController::_dailyFake;
    using NuzzlepodOndiTutorialViewController::_dailyLabel;
    using NuzzlepodOndiTutorialViewController::_dailyMissions;
    using NuzzlepodOndiTutorialViewController::_dressupTool2;
    using NuzzlepodOndiTutorialViewController::_dressupTool3;
    using NuzzlepodOndiTutorialViewController::_dressupTool4;
    using NuzzlepodOndiTutorialViewController::_dressupToolNext;
    using NuzzlepodOndiTutorialViewController::_energyProgressParent;
    using NuzzlepodOndiTutorialViewController::_funParent;
    using NuzzlepodOndiTutorialViewController::_gemsLabel;
    using NuzzlepodOndiTutorialViewController::_giftNode;
    using NuzzlepodOndiTutorialViewController::_header;
    using NuzzlepodOndiTutorialViewController::_healthParent;
    using NuzzlepodOndiTutorialViewController::_help;
    using NuzzlepodOndiTutorialViewController::_helpParent;
    using NuzzlepodOndiTutorialViewController::_homeButton;
    using NuzzlepodOndiTutorialViewController::_hungerNeedParent;
    using NuzzlepodOndiTutorialViewController::_influenceLendingNode;
    using NuzzlepodOndiTutorialViewController::_lampNode;
    using NuzzlepodOndiTutorialViewController::_levelLabel;
    using NuzzlepodOndiTutorialViewController::_levelProgress;
    using NuzzlepodOndiTutorialViewController::_levelProgressParent;
    using NuzzlepodOndiTutorialViewController::_loveParent;
    using NuzzlepodOndiTutorialViewController::_midButtonsParent;
    using NuzzlepodOndiTutorialViewController::_pacifierNode;
    using NuzzlepodOndiTutorialViewController::_platePlaceholder;
    using NuzzlepodOndiTutorialViewController::_sheetsBtn;
    using NuzzlepodOndiTutorialViewController::_sheetsPressable;
    using NuzzlepodOndiTutorialViewController::_stageLabel;
    using NuzzlepodOndiTutorialViewController::_teddyBtn;
    using NuzzlepodOndiTutorialViewController::_teddyPressable;
    using NuzzlepodOndiTutorialViewController::_tools;
    using NuzzlepodOndiTutorialViewController::_tutorialHeartHand;
    using NuzzlepodOndiTutorialViewController::_tutorialInstructions;
    using NuzzlepodOndiTutorialViewController::_tutorialSkip;
    using NuzzlepodOndiTutorialViewController::_waterTap;
    using NuzzlepodOndiTutorialViewController::_xpInfluence;

    // State the tests set up or read back.
    using NuzzlepodOndiTutorialViewController::_anyStateChangePending;
    using NuzzlepodOndiTutorialViewController::_celebrateInventory;
    using NuzzlepodOndiTutorialViewController::_currentLocation;
    using NuzzlepodOndiTutorialViewController::_currentState;
    using NuzzlepodOndiTutorialViewController::_exitStepNumber;
    using NuzzlepodOndiTutorialViewController::_marketLayer;
    using NuzzlepodOndiTutorialViewController::_pressedLocation;
    using NuzzlepodOndiTutorialViewController::_stageCount;
    using NuzzlepodOndiTutorialViewController::_stageIndex;
    using NuzzlepodOndiTutorialViewController::_tutorialEndStageNumber;
    using NuzzlepodOndiTutorialViewController::_tutorialFinishLocation;
    using NuzzlepodOndiTutorialViewController::_visualState;

    // Handler records: a test sets one for the handler that would.
    using NuzzlepodOndiTutorialViewController::_categoryPressed;
    using NuzzlepodOndiTutorialViewController::_energyFullReached;
    using NuzzlepodOndiTutorialViewController::_homePressed;
    using NuzzlepodOndiTutorialViewController::_idleSuppressed;
    using NuzzlepodOndiTutorialViewController::_ignoreSleepNotifications;
    using NuzzlepodOndiTutorialViewController::_locationChangeInProgress;
    using NuzzlepodOndiTutorialViewController::_marketShown;
    using NuzzlepodOndiTutorialViewController::_miniGameActive;
    using NuzzlepodOndiTutorialViewController::_mobileOn;
    using NuzzlepodOndiTutorialViewController::_nameEditingBegan;
    using NuzzlepodOndiTutorialViewController::_nameEntered;
    using NuzzlepodOndiTutorialViewController::_nameUnchanged;
    using NuzzlepodOndiTutorialViewController::_pacifierMarkerPressed;
    using NuzzlepodOndiTutorialViewController::_profileLayerUnloaded;
    using NuzzlepodOndiTutorialViewController::_profilePressed;
    using NuzzlepodOndiTutorialViewController::_skipDialogOpen;
    using NuzzlepodOndiTutorialViewController::_sleepMusicOn;
    using NuzzlepodOndiTutorialViewController::_toolButtonsShiftedBack;
    using NuzzlepodOndiTutorialViewController::_toolTouching;
    using NuzzlepodOndiTutorialViewController::_visualStateChanging;
};
