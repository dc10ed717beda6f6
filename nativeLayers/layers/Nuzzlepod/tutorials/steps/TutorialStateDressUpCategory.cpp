/*
 * Puts off the tools panel move from entry to the first tick, then asks on each tick, that first
 * one included, whether a category was pressed and advances if so.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateDressUpCategory.h"

#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/DressUpToolsPanel.h"

void TutorialStateDressUpCategory::onEnter() { toolsMovePending = true; }

void TutorialStateDressUpCategory::onTick() {
    TutorialStepContext& tutorial = context();
    if (toolsMovePending) {
        DressUpToolsPanel::moveAway(tutorial);
        toolsMovePending = false;
    }
    if (tutorial.wasCategoryPressed()) tutorial.moveToNextStage();
}
