/*
 * Follows the purchase by polling the tutorial each tick, first for the open market and then for
 * the pressed marker. Flags make each event count once per entry.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateBuyPacifier.h"

#include "engine/nodes/Label.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialCommon.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nodes/KZNode.h"

void TutorialStateBuyPacifier::onEnter() {
    TutorialStepContext& tutorial = context();
    TutorialCommon::dimmNode(tutorial.lampNode(), 0);
    TutorialCommon::undimmNode(tutorial.pacifierNode());
    marketHandled = false;
    pressed = false;
    pressedAt = 0;
}

void TutorialStateBuyPacifier::onTick() {
    TutorialStepContext& tutorial = context();
    if (tutorial.isMarketShown() && !marketHandled) {
        // The base exit is called early to play the leave animations while the stage is still
        // running.
        ITutorialState::onExit();
        marketHandled = true;
    }
    if (tutorial.wasPacifierMarkerPressed() && !pressed) {
        pressed = true;
        pressedAt = elapsed();
    }
    // A press seen at 4.0 completes the purchase at the first tick after 5.0.
    if (!pressed || !(elapsed() > pressedAt + 1)) return;
    // A fixed text that follows the "200" set by TutorialStateCurrency.
    if (tutorial.currencyLabel()) tutorial.currencyLabel()->setString("190");
    tutorial.closeMarket();
    TutorialCommon::dimmNode(tutorial.currencyParent(), 0);
    tutorial.updatePacifierOverlay(true);
    tutorial.moveToNextStage();
}
