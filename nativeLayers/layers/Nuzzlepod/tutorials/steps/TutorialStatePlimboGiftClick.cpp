/*
 * Makes the gift ready the moment the stage begins and keeps the level bar up to date while the
 * player has not yet opened it. Entering registers an observer for arriving experience, each
 * arrival runs heartCollected, and leaving drops the observer again.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlimboGiftClick.h"

#include "app/GlobalConstants.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataCloudAdapter.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/GiftNode.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

namespace {

constexpr float kLevelBarRise = 0.925f;
// In the bedroom at level 3 the bar stands where the level's experience puts it.
constexpr float kBedroomLevel3Bar = 66;

}  // namespace

void TutorialStatePlimboGiftClick::onEnter() {
    TutorialStepContext& tutorial = context();
    if (GiftNode* gift = tutorial.giftNode()) {
        gift->setVisible(true);
        gift->setStartCounting(true);
        gift->forceFinish();
        tutorial.runAnimation(gift->getReadyAnimation(), nullptr, false);
    }
    // The callback captures this, so the registration has to end in onExit; otherwise an arrival
    // after the stage would still move the bar.
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        gc::Notifications::XpInfluenceArived, this,
        [this](const std::string&, const KZS::NotificationData&) { heartCollected(); });
    KZS::UserDataCloudAdapter::instance()->remove("giftForced", true);
}

void TutorialStatePlimboGiftClick::heartCollected() {
    TutorialStepContext& tutorial = context();
    // The label's text is compared, not a number, and a missing label counts as not level 3. In
    // the bedroom with "3" on the label the bar goes to 66; elsewhere the location's experience is
    // used as the percentage directly.
    const bool bedroomAtLevel3 = tutorial.getCurrentLocation() == "bedroom" && tutorial.levelLabel() &&
                                 tutorial.levelLabel()->getString() == "3";
    const float percent = bedroomAtLevel3 ? kBedroomLevel3Bar : float(tutorial.getXpForCurrentLocation());
    TutorialSteps::fillBar(tutorial.levelProgressParent(), percent, kLevelBarRise);
}

void TutorialStatePlimboGiftClick::onExit() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}
