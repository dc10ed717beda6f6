#pragma once

#include <string>
#include <vector>

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialAction.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialAnimation.h"

// What the guide says of one Christmas tutorial stage: its actions and how it ends. Only
// the flags of the stage's end type are set.
struct TutorialStageConfig {
    std::string stageName;
    std::vector<TutorialAction> actions;
    std::vector<TutorialAction> actionsAfterBack;  // instead of actions after a back walk
    std::vector<TutorialAnimation> animations;
    std::vector<std::string> stopOnExit;  // timelines to stop when the stage is left
    bool clickNext = false;
    bool automatic = false;
    float stageEndTime = 0;
    bool enterLocation = false;
    std::string stageEndLocation;
    bool toolEnd = false;  // "toolUse" and "toolVisit" alike
    std::vector<std::string> stageEndTools;
    bool collectXp = false;
    bool enterMap = false;
    bool pressNeed = false;
    std::string pressNeedLocation;
    bool pressHome = false;
    bool pressMainHouse = false;
};
