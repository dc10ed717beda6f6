#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialStatePlaygroundCurrencies.h"

#include "app/GlobalConstants.h"
#include "app/utils/Qx2CC.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/NuzzlepodOndiTutorialViewController.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialMoney.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

namespace {

// What the header leaves out of the model's coins before and after the 40 coins land.
constexpr int kCoinsHeldBackAtStart = 58;
constexpr int kCoinsHeldBackAfterLanding = 18;
constexpr int kGiftCoins = 40;
constexpr float kLevelBarRise = 0.925f;

}  // namespace

void TutorialStatePlaygroundCurrencies::onEnter() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    if (tutorial._tools) {
        tutorial._tools->runAction(engine::Sequence::create(
            engine::DelayTime::create(0),
            engine::MoveBy::create(0, engine::Vec2(0, -0.4f * Qx2CC::scrn().height))));
    }
    TutorialSteps::setVisible(tutorial._currencyParent, true);
    TutorialSteps::setVisible(tutorial._homeButton, false);
    TutorialSteps::setVisible(tutorial._dailyMissions, false);
    TutorialSteps::setVisible(tutorial._dailyFake, false);
    TutorialSteps::setVisible(tutorial._dailyLabel, false);
    TutorialMoney::show(tutorial._gemsLabel, tutorial._gameCharacter.getCurrencyAmount("Gems"));
    TutorialMoney::showLess(tutorial._currencyLabel, tutorial._gameCharacter.getCurrencyAmount("Coins"),
                            kCoinsHeldBackAtStart);
    if (tutorial._levelLabel) tutorial._levelLabel->setString(std::to_string(level));
    if (level == 2) TutorialSteps::fillBar(tutorial._levelProgressParent, 50, 0);
}

void TutorialStatePlaygroundCurrencies::onTick() {
    if (!setupPending || elapsed <= 0) return;
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    auto* center = KZS::NotificationCenter::sharedNotificationCenter();
    center->addObserver(gc::Notifications::XpInfluenceArived, this,
                        [this](const std::string&, const KZS::NotificationData&) { heartCollected(); });
    center->addObserver(gc::Notifications::CoinsInfluenceArived, this,
                        [this](const std::string&, const KZS::NotificationData&) { coinCollected(); });
    tutorial.createInfluence();
    tutorial.createGiftCoins(kGiftCoins);
    TutorialSteps::fillBar(tutorial._funParent, 40, 1.7f);
    setupPending = false;
}

void TutorialStatePlaygroundCurrencies::heartCollected() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    heartArrived = true;
    if (KZProgressBar* bar = TutorialSteps::firstBar(tutorial._levelProgressParent)) {
        bar->setPercentage(bar->getPercentage() + tutorial.getXpForCurrentLocation(), kLevelBarRise);
    }
    if (coinArrived) finishOnceBothLanded();
}

void TutorialStatePlaygroundCurrencies::coinCollected() {
    NuzzlepodOndiTutorialViewController& tutorial = TutorialSteps::tutorialOf(*this);
    coinArrived = true;
    TutorialMoney::showLess(tutorial._currencyLabel, tutorial._gameCharacter.getCurrencyAmount("Coins"),
                            kCoinsHeldBackAfterLanding);
    if (heartArrived) finishOnceBothLanded();
}

void TutorialStatePlaygroundCurrencies::finishOnceBothLanded() {
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    TutorialSteps::tutorialOf(*this).moveToNextStage();
}
