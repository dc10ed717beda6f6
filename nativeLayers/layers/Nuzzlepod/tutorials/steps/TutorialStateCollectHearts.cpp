/*
 * Waits for a notification that a heart has landed, raises the level bar and then advances the
 * stage. onEnter subscribes, heartCollected handles the arrival and unsubscribes, and onTick waits
 * out the bar's rise. arrivedAt links the last two: it is negative unless an arrival is waiting to
 * be acted on.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStateCollectHearts.h"

#include "app/GlobalConstants.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZLayer.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/helpers/InfluenceSprite.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

void TutorialStateCollectHearts::onEnter() {
    TutorialStepContext& tutorial = context();
    // The one-second touch lock in onTick counts from this restart.
    restartClock();
    heartArrived = false;
    arrivedAt = -1;
    KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this);  // a stage entered again listens once
    centre->addObserver(gc::Notifications::XpInfluenceArived, this,
                        [this](const std::string&, const KZS::NotificationData&) { heartCollected(); });
    // The gain is read on entry, so the bar later rises by the value of the room the stage began
    // in.
    experienceGain = static_cast<float>(tutorial.roomExperience(tutorial.getCurrentLocation()));
}

void TutorialStateCollectHearts::heartCollected() {
    TutorialStepContext& tutorial = context();
    const std::string room = tutorial.getCurrentLocation();
    if (auto* hand = dynamic_cast<KZSprite*>(
            KZLayer::getChildByProperty(tutorial.getView(), "heartHelpingHand", room))) {
        hand->setScale(0);
        hand->setVisible(false);
        hand->setOpacity(0);
    }
    TutorialSteps::setVisible(tutorial.tutorialHeartHand(), false);
    if (KZProgressBar* bar = TutorialSteps::firstBar(tutorial.levelProgressParent())) {
        // In the kitchen at level 3 the bar goes to a fixed value instead of adding to the present
        // one. With a room experience of 20, that case sets 40, while any other takes a bar at 30
        // to 50.
        const bool kitchenAtThree =
            room == "kitchen" && tutorial.levelLabel() && tutorial.levelLabel()->getString() == "3";
        bar->setPercentage(kitchenAtThree ? 2.0f * static_cast<float>(tutorial.roomExperience("kitchen"))
                                          : bar->getPercentage() + experienceGain,
                           kBarRise);
    }
    arrivedAt = elapsed();
    heartArrived = true;
    // Unsubscribing here makes only the first heart count.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

void TutorialStateCollectHearts::onTick() {
    TutorialStepContext& tutorial = context();
    tutorial.undimmedInfluence(true);
    // Lifts the touch lock that TutorialStateBathDrag sets when its bar fills.
    if (elapsed() > 1) InfluenceSprite::m_ignoreTouch = false;
    // A heart that lands at 2.0 ends the stage at the first tick after 2.925.
    if (arrivedAt >= 0 && elapsed() > arrivedAt + kBarRise) {
        arrivedAt = -1;  // one advance per heart
        tutorial.moveToNextStage();
    }
}

void TutorialStateCollectHearts::onExit() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    ITutorialState::onExit();
}
