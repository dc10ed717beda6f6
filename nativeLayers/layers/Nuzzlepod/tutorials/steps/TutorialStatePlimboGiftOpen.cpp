#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlimboGiftOpen.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "kzs/NotificationCenter.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialMoney.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

namespace {

constexpr float kLevelBarRise = 0.925f;

}  // namespace

void TutorialStatePlimboGiftOpen::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    if (tutorial._homeButton) tutorial._homeButton->setVisible(true);
    KZS::NotificationCenter::sharedNotificationCenter()->addObserver(
        gc::Notifications::XpInfluenceArived, this,
        [this](const std::string&, const KZS::NotificationData&) { heartCollected(); });
}

void TutorialStatePlimboGiftOpen::heartCollected() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    TutorialSteps::fillBar(tutorial._levelProgressParent, float(tutorial.getXpForCurrentLocation()),
                           kLevelBarRise);
}

void TutorialStatePlimboGiftOpen::onExit() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    TutorialMoney::show(tutorial._currencyLabel, tutorial._gameCharacter.getCurrencyAmount("Coins"));
}
