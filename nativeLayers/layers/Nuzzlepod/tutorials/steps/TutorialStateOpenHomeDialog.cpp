/*
 * Opens the home map on entry and holds the room hints back until the map is in place. mapReady
 * carries that news to onTick, either straight from onEnter or from the call-back at the end of
 * the scroll, and onTick uses it up by starting the two timelines.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateOpenHomeDialog.h"

#include <memory>

#include "app/GlobalConstants.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "kzs/view/KZSubLayer.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialHomeMap.h"

namespace gc = GlobalConstants;

void TutorialStateOpenHomeDialog::onEnter() {
    TutorialStepContext& tutorial = context();
    // A scroll left unfinished by an earlier visit must not count for this one.
    mapReady = false;
    KZSubLayer* scroll = TutorialHomeMap::open(tutorial);
    // A map placed for the bathroom is ready at once, one with the playground property after its
    // scroll, and one with neither, or no map at all, at once too, so the hints are not held up.
    if (TutorialHomeMap::placeAt(scroll, "bathroomTutorialMovement")) {
        mapReady = true;
    } else if (scroll && scroll->hasProperty("playgroundTutorialMovement")) {
        const float x = scroll->getFloatProperty("playgroundTutorialMovement");
        // The step lives as long as the tutorial: the call-back only reaches it while
        // the tutorial is there.
        std::weak_ptr<KZViewController* const> handle = tutorial.getHandle();
        // With x = -400 the map reaches -400 after 2 s and then glides on to -375 in 0.3 s. The
        // call-back stands last in the sequence, so the hints wait for about 2.3 s.
        static_cast<engine::Node*>(scroll)->runAction(engine::Sequence::create(
            engine::EaseInOut::create(engine::MoveTo::create(kScrollDuration, engine::Vec2(x, 0)), kEaseRate),
            engine::EaseInOut::create(engine::MoveBy::create(kOvershootDuration, engine::Vec2(kOvershoot, 0)),
                                      kEaseRate),
            engine::CallFunc::create([this, handle] {
                // An expired handle locks to null, and the second test covers a controller pointer
                // that is null itself. The step is touched only after both.
                const auto alive = handle.lock();
                if (alive && *alive) prepareHomeAnimations();
            })));
    } else {
        mapReady = true;
    }
    tutorial.notify(gc::Notifications::TutorialHomeScreenOpened);
}

void TutorialStateOpenHomeDialog::prepareHomeAnimations() { mapReady = true; }

void TutorialStateOpenHomeDialog::onTick() {
    TutorialStepContext& tutorial = context();
    tutorial.setBackButtonToSceneMode();
    if (!mapReady) return;
    tutorial.runAnimation("Text20", nullptr, false);
    tutorial.runAnimation(gc::Timelines::TutorialTapARoom, nullptr, false);
    // Cleared so that the following ticks do not start the timelines again.
    mapReady = false;
}

void TutorialStateOpenHomeDialog::onExit() {
    TutorialStepContext& tutorial = context();
    tutorial.stopAnimationIfRunning(gc::Timelines::TutorialTapARoom);
    tutorial.runAnimation("Text20Out", nullptr, false);
}
