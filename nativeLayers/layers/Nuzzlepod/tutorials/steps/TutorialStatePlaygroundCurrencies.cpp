/*
 * Prepares the header on entry, sends the rewards off on a later tick and advances when both kinds
 * have arrived. Each arrival comes as a notification whose handler sets its own flag and checks
 * the other's, so the one that lands second ends the stage. The coin label runs behind the
 * character's real amount and catches up by the gift when the coins land.
 */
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
#include "nativeLayers/layers/Nuzzlepod/tutorials/TutorialStepContext.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialMoney.h"
#include "nativeLayers/layers/Nuzzlepod/tutorials/steps/TutorialSteps.h"
#include "nodes/KZNode.h"
#include "nodes/KZPressableSprite.h"
#include "nodes/KZSprite.h"

namespace gc = GlobalConstants;

namespace {

// What the header leaves out of the model's coins before and after the 40 coins land.
constexpr int kCoinsHeldBackAtStart = 58;
// 58 - 40 = 18: with 100 coins in the model the header shows 42 at first and 82 after the landing,
// a rise of exactly the gift.
constexpr int kCoinsHeldBackAfterLanding = 18;
constexpr int kGiftCoins = 40;
constexpr float kLevelBarRise = 0.925f;

}  // namespace

void TutorialStatePlaygroundCurrencies::onEnter() {
    TutorialStepContext& tutorial = context();
    // Zero durations make this a jump: at a screen height of 800 the tools go down by 320 at once.
    if (tutorial.tools()) {
        tutorial.tools()->runAction(engine::Sequence::create(
            engine::DelayTime::create(0),
            engine::MoveBy::create(0, engine::Vec2(0, -0.4f * Qx2CC::scrn().height))));
    }
    TutorialSteps::setVisible(tutorial.currencyParent(), true);
    TutorialSteps::setVisible(tutorial.homeButton(), false);
    TutorialSteps::setVisible(tutorial.dailyMissions(), false);
    TutorialSteps::setVisible(tutorial.dailyFake(), false);
    TutorialSteps::setVisible(tutorial.dailyLabel(), false);
    TutorialMoney::show(tutorial.gemsLabel(), tutorial.gameCharacter().getCurrencyAmount("Gems"));
    TutorialMoney::showLess(tutorial.currencyLabel(), tutorial.gameCharacter().getCurrencyAmount("Coins"),
                            kCoinsHeldBackAtStart);
    if (tutorial.levelLabel()) tutorial.levelLabel()->setString(std::to_string(level));
    // Level 2 starts from a half-full bar; for other levels the bar is left as it is.
    if (level == 2) TutorialSteps::fillBar(tutorial.levelProgressParent(), 50, 0);
}

void TutorialStatePlaygroundCurrencies::onTick() {
    // Nothing is sent while the clock stands at zero. setupPending is never set again, so entering
    // the stage again adds no second observers or gifts.
    if (!setupPending || elapsed() <= 0) return;
    TutorialStepContext& tutorial = context();
    auto* center = KZS::NotificationCenter::sharedNotificationCenter();
    // Both observers are in place before the rewards are created, so no arrival can be missed.
    center->addObserver(gc::Notifications::XpInfluenceArived, this,
                        [this](const std::string&, const KZS::NotificationData&) { heartCollected(); });
    center->addObserver(gc::Notifications::CoinsInfluenceArived, this,
                        [this](const std::string&, const KZS::NotificationData&) { coinCollected(); });
    tutorial.createInfluence();
    tutorial.createGiftCoins(kGiftCoins);
    TutorialSteps::fillBar(tutorial.funParent(), 40, 1.7f);
    setupPending = false;
}

void TutorialStatePlaygroundCurrencies::heartCollected() {
    TutorialStepContext& tutorial = context();
    // Set before the bar is looked up, so the stage can still end when there is no bar.
    heartArrived = true;
    if (KZProgressBar* bar = TutorialSteps::firstBar(tutorial.levelProgressParent())) {
        // Adds to what the bar shows: 50 with 25 experience for the location gives 75.
        bar->setPercentage(bar->getPercentage() + tutorial.getXpForCurrentLocation(), kLevelBarRise);
    }
    if (coinArrived) finishOnceBothLanded();
}

void TutorialStatePlaygroundCurrencies::coinCollected() {
    TutorialStepContext& tutorial = context();
    coinArrived = true;
    // No coins are added to the model here; the label just holds back 18 instead of 58. A further
    // coin arrival before the heart works out the label the same way again.
    TutorialMoney::showLess(tutorial.currencyLabel(), tutorial.gameCharacter().getCurrencyAmount("Coins"),
                            kCoinsHeldBackAfterLanding);
    if (heartArrived) finishOnceBothLanded();
}

void TutorialStatePlaygroundCurrencies::finishOnceBothLanded() {
    // Stops listening before the advance, so a late arrival cannot advance the tutorial a second
    // time.
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
    context().moveToNextStage();
}
