/*
 * Repeats a hint until a tool is consumed, then waits and moves on. onConsumeTool only raises a
 * flag; onTick notes the time, handles the hint and decides when to leave.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateUsePacifier.h"

#include "app/GlobalConstants.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nodes/KZNode.h"

namespace gc = GlobalConstants;

void TutorialStateUsePacifier::onEnter() {
    used = false;
    useNoted = false;
    usedAt = 0;
    lastHelpAt = 0;
}

void TutorialStateUsePacifier::onConsumeTool(const std::string&, int) { used = true; }

void TutorialStateUsePacifier::onTick() {
    TutorialStepContext& tutorial = context();
    if (used && !useNoted) {
        tutorial.updatePacifierOverlay(false);
        usedAt = elapsed();
        useNoted = true;
    }
    // A held tool stops the hint and pushes its timer on, so after a release at 4 s the next hint
    // comes after 5 s. usedAt is not pushed on: if the two seconds pass during the hold, the stage
    // ends on the first tick after the release.
    if (tutorial.isToolTouching()) {
        stopAnimation("bedroomHelp", gc::Timelines::PacifierHelp);
        lastHelpAt = elapsed();
        return;
    }
    if (!used && elapsed() > lastHelpAt + 1) {
        tutorial.runAnimation(gc::Timelines::PacifierHelp, nullptr, false);
        lastHelpAt = elapsed();
    }
    if (useNoted && elapsed() > usedAt + 2) {
        tutorial.moveToNextStage();
        TutorialCommon::dimmNode(tutorial.pacifierNode(), 0);
    }
}
