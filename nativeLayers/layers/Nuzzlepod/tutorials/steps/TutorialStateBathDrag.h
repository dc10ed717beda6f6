#pragma once

#include <string>

#include "nativeLayers/layers/Nuzzlepod/tutorials/ITutorialState.h"

namespace engine {
class Node;
}

// One tool phase of the bath lesson: the player cleans the baby with the phase's tool
// while a helping hand points from the tool to its target every 2 s. The phase is done
// when the tool's consumptions have finished all its dirt targets (its "toolTargetIds");
// the hygiene bar then fills to the phase's value, and 1 s later "hygieneFull" plays and
// the next stage begins. A consumption of any tool counts.
class TutorialStateBathDrag : public ITutorialState {
public:
    void onConsumeTool(const std::string& consumedToolId, int amount) override;
    void onTick() override;
    // Takes the help away and drops a rubbing tool still held; plays no leave animations.
    void onExit() override;

protected:
    TutorialStateBathDrag(std::string phaseToolId, int hygieneTarget);

    // The consumption pushed the help back; the bar fills now.
    void fillHygieneBar();
    // Hides the count badge of a bath tool holder (its "overlayId" "quantity" node).
    static void hideCountBadge(engine::Node* holder);
    // The screen height and width in pixels.
    static float screenHeight();
    static float screenWidth();

    std::string toolId;
    std::string helpName = "bathroomHelp";
    int barTarget = 0;  // hygiene bar value once the phase is done
    int targetsLeft = 0;
    float lastHelpAt = -1;
    float filledAt = 0;
    bool filled = false;  // filledAt holds the moment (a phase may be done at elapsed() 0)
    bool firstConsume = true;
    bool helpActive = true;

private:
    int countTargets() const;
};
