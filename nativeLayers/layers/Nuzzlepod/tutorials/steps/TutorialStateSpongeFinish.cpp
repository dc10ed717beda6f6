/*
 * Slides the first bath tool down by setting an absolute position and moves on once more than a
 * second has passed since entry. The start time is kept in startedAt, so the wait does not depend
 * on the clock being zero.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateSpongeFinish.h"

#include "app/utils/Qx2CC.h"
#include "engine/actions/MoveTo.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZNode.h"

void TutorialStateSpongeFinish::onEnter() {
    TutorialSteps::runOn(context().bath1Tool(),
                         engine::MoveTo::create(0.1f, engine::Vec2(0, -0.4f * Qx2CC::scrn().height)));
    startedAt = elapsed();
}

void TutorialStateSpongeFinish::onTick() {
    if (elapsed() - startedAt > 1) context().moveToNextStage();
}
