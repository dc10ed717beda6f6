#pragma once

#include <string>

#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateSpongeDrag.h"

// The sponge phase over several dirt targets: nothing counts until the sponge has cured
// the required number of targets ("spongeTargetCured"; the first bath tool's
// "tutorialSpongeTargets", else one). Then "showFoamOnHead" is posted, and from then on
// every consumption fills the bar; the help keeps coming until the stage ends.
class TutorialStateSpongeDragMoreTargets : public TutorialStateSpongeDrag {
public:
    TutorialStateSpongeDragMoreTargets() : TutorialStateSpongeDragMoreTargets(50) {}

    void onConsumeTool(const std::string& consumedToolId, int amount) override;
    void spongeTargetCured();

protected:
    explicit TutorialStateSpongeDragMoreTargets(int hygieneTarget) : TutorialStateSpongeDrag(hygieneTarget) {}

    // Reads the required cures and starts counting them (for the object's whole life).
    void onLessonSetUp() override;

private:
    int curedCount = 0;
    int requiredCures = 1;
    bool allCured = false;
};
