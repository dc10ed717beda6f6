/*
 * Brings the second bath tool up for the drying stage and clears the progress fields it shares
 * with the bath drag base, which does the rest of the work.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateTowelDrag.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZNode.h"

void TutorialStateTowelDrag::onEnter() {
    TutorialStepContext& tutorial = context();
    hideCountBadge(tutorial.bath2Tool());
    const float height = screenHeight();
    // The drop and the rise cancel out: at a screen height of 800 the tool jumps 100 down and
    // climbs 100 back in 0.1 s, ending where the layout put it.
    TutorialSteps::runOn(
        tutorial.bath2Tool(),
        engine::Sequence::create(engine::Show::create(),
                                 engine::MoveBy::create(0, engine::Vec2(0, -0.125f * height)),
                                 engine::MoveBy::create(0.1f, engine::Vec2(0, 0.125f * height))));
    lastHelpAt = -0.5f;
    filledAt = 0;
    filled = false;
}

void TutorialStateTowelDrag::onExit() {
    TutorialStateBathDrag::onExit();
    // This is an absolute position, not an offset: at a height of 800 the tool ends at (0, -320).
    TutorialSteps::runOn(context().bath2Tool(),
                         engine::MoveTo::create(0.1f, engine::Vec2(0, -0.4f * screenHeight())));
}
