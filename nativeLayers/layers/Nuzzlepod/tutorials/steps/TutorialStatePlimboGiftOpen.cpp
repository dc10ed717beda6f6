/*
 * Shows the home button and, while the stage lasts, sets the level bar again each time experience
 * arrives. Entering registers the observer that leads to heartCollected; leaving removes it and
 * then writes the coin amount.
 */
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlimboGiftOpen.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "kzs/NotificationCenter.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialMoney.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

namespace {

constexpr float kLevelBarRise = 0.925f;

}  // namespace

void TutorialStatePlimboGiftOpen::onEnter() {
    TutorialStepContext& tutorial = context();
    if (tutorial.homeButton()) tutorial.homeButton()->setVisible(true);
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        gc::Notifications::XpInfluenceArived, this,
        [this](const std::string&, const KZS::NotificationData&) { heartCollected(); });
}

// Reads the experience afresh on each arrival, so the bar is set to the current total and not
// raised by a step; several arrivals in a row cannot add up to a wrong value.
void TutorialStatePlimboGiftOpen::heartCollected() {
    TutorialStepContext& tutorial = context();
    TutorialSteps::fillBar(tutorial.levelProgressParent(), float(tutorial.getXpForCurrentLocation()),
                           kLevelBarRise);
}

void TutorialStatePlimboGiftOpen::onExit() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    TutorialStepContext& tutorial = context();
    // The amount comes from the character's "Coins", so the label ends on the stored figure
    // whatever it showed during the stage.
    TutorialMoney::show(tutorial.currencyLabel(), tutorial.gameCharacter().getCurrencyAmount("Coins"));
}
