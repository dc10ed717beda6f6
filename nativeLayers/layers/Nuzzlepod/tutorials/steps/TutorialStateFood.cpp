/*
 * Replays a hint until a tool is consumed, then times the end of the stage from that moment.
 * onConsumeTool records the time and starts the bar, while onTick plays the sounds and advances,
 * with filledAt as the link between them.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateFood.h"

#include "app/GlobalConstants.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZPressableNode.h"

namespace gc = GlobalConstants;

namespace {
const char* const kHint = "KitchenHelpBottle";
}

void TutorialStateFood::onEnter() {
    runFadeInOutAnimation(context().bottle(), 2);
    m_helpActive = true;
    // Starting at -0.5 makes the first hint due once elapsed() passes 1.5 s instead of 2 s.
    lastHelpAt = -0.5f;
    filledAt = -1;
    barSoundPending = false;
}

void TutorialStateFood::onConsumeTool(const std::string&, int) {
    TutorialStepContext& tutorial = context();
    m_helpActive = false;
    stopAnimation("kitchenHelp", kHint);
    InfluenceSprite::m_ignoreTouch = true;
    if (TutorialSteps::fillBar(tutorial.hungerNeedParent(), 100, 1.7f)) barSoundPending = true;
    filledAt = elapsed();
}

void TutorialStateFood::onTick() {
    TutorialStepContext& tutorial = context();
    if (m_helpActive && elapsed() > lastHelpAt + 2) {
        lastHelpAt = elapsed();
        tutorial.runAnimation(kHint, nullptr, false);
    }
    if (barSoundPending && elapsed() > filledAt) {
        tutorial.runAnimation(gc::Timelines::NeedBarSound, nullptr, false);
        barSoundPending = false;
    }
    // A consumption at 4 s ends the stage after 5 s; a second one at 4.6 s moves that to after 5.6
    // s.
    if (filledAt >= 0 && elapsed() > filledAt + 1) {
        filledAt = -1;  // one advance per consumption
        tutorial.runAnimation(gc::Timelines::HungerFull, nullptr, false);
        tutorial.moveToNextStage();
    }
}
