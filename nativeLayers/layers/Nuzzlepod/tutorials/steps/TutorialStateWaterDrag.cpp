/*
 * Swaps the tool buttons for the water tap on entry and takes the tap away on exit. The moves are
 * relative, so each slide must be balanced by an equal one for the tap to end in its layout place.
 * The bath drag base handles consumption, help and the hygiene bar in between.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateWaterDrag.h"

#include "app/GlobalConstants.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Array.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

// For a screen 2000 wide and 1000 high this gives 400 + 250 = 650. Entry and exit share it so that
// their moves cancel.
float TutorialStateWaterDrag::tapOffset() { return 0.4f * screenHeight() + 0.125f * screenWidth(); }

void TutorialStateWaterDrag::onEnter() {
    TutorialStepContext& tutorial = context();
    if (engine::Array* buttons = KZLayer::getChildrenWithProperty(tutorial.tools(), "toolButtonId")) {
        for (engine::Ref* button : buttons->objects()) static_cast<engine::Node*>(button)->setVisible(false);
    }
    const float height = screenHeight();
    // Both moves take no time and add up to 0.4 of the height upwards, which undoes the net drop
    // made when the sponge stage began.
    TutorialSteps::runOn(tutorial.tools(), engine::Sequence::create(
                                               engine::MoveBy::create(0, engine::Vec2(0, -0.125f * height)),
                                               engine::MoveBy::create(0, engine::Vec2(0, 0.525f * height))));
    const float offset = tapOffset();
    // The jump to the right comes before the show, so a hidden tap does not flash up in its final
    // place before it slides in.
    TutorialSteps::runOn(
        tutorial.waterTap(),
        engine::Sequence::create(engine::MoveBy::create(0, engine::Vec2(offset, 0)), engine::Show::create(),
                                 engine::MoveBy::create(0.3f, engine::Vec2(-offset, 0))));
    KZLayer::notify(gc::Notifications::BathroomWaterTapEnter, nullptr);
    lastHelpAt = -0.5f;
    filledAt = 0;
    filled = false;
}

void TutorialStateWaterDrag::onExit() {
    TutorialStateBathDrag::onExit();
    TutorialStepContext& tutorial = context();
    // The helpers accept a missing node, but getParent below needs a real tap.
    if (!tutorial.waterTap()) return;
    TutorialSteps::setVisible(tutorial.waterTap()->getParent(), false);
    const float offset = tapOffset();
    // The tap is hidden before it jumps back, so it returns to its layout place unseen and a later
    // entry starts from the right position.
    TutorialSteps::runOn(tutorial.waterTap(),
                         engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Vec2(offset, 0)),
                                                  engine::Hide::create(),
                                                  engine::MoveBy::create(0, engine::Vec2(-offset, 0))));
}
