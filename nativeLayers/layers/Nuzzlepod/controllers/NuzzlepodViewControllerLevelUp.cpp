/*
 * Announces a level-up with the items it unlocked, pays its reward and brings back a dialog that
 * was held up. Lifting the hold through setIsLevelUpDialogPostponed blocks touches, waits a moment
 * and posts the LevelUp notification. m_levelUpDialogShowing covers that wait as well as the
 * dialog itself.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "kzs/NotificationCenter.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace gc = GlobalConstants;

namespace {

const float kPostponedDialogDelay = 1.0f;
const int kTesterExperience = 100000;

}  // namespace

// The level-up dialog

void NuzzlepodViewController::launchLevelUpDialog(engine::Array* unlockedItems) {
    m_dailyMissionHelper.init();
    stopCurrentHelpAnimation();
    // A null array and an empty one are treated alike: both send "noToolsUnlocked" instead of an
    // item list.
    if (unlockedItems && unlockedItems->count() > 0) {
        engine::Dictionary* dialog = engine::Dictionary::create();
        setInventoryCcbi(dialog);
        dialog->setObject(unlockedItems, "items");
        notify(gc::Notifications::LevelUpItems, dialog);
    } else {
        notify("noToolsUnlocked");
    }
    updateOverlays();
    updateLevel();
    m_rateUsHelper.arm();
}

bool NuzzlepodViewController::isLevelUpDialogPostponed() { return m_levelUpPostponed; }

void NuzzlepodViewController::setIsLevelUpDialogPostponed(bool postponed) {
    m_levelUpPostponed = postponed;
    // Two flags are involved: m_levelUpPostponed is this screen's hold, while the helper knows
    // whether a dialog is waiting. Lifting the hold with none waiting does nothing more.
    if (postponed || !m_levelUpHelper.isLevelUpDialogPostponed()) return;
    m_levelUpDialogShowing = true;
    // Released by launchLevelUpDialogDelayed one second later; the two calls must stay paired or
    // the layer would remain up.
    activateTouchBlocker();
    scheduleOnce(&NuzzlepodViewController::launchLevelUpDialogDelayed, kPostponedDialogDelay);
}

void NuzzlepodViewController::launchLevelUpDialogDelayed(float) {
    deactivateTouchBlocker();
    KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::LevelUp, {}, nullptr);
}

void NuzzlepodViewController::onLevelUpDialogLaunched(const KZS::NotificationData&) {
    m_levelUpDialogShowing = true;
}

bool NuzzlepodViewController::isLevelUpDialogShowing() const { return m_levelUpDialogShowing; }

void NuzzlepodViewController::setLevelUpDialogShowing(bool showing) { m_levelUpDialogShowing = showing; }

void NuzzlepodViewController::grantLevelUpReward() {
    m_model.generateCurrency("levelUpRewardCoins", m_model.getLevelReward("Coins"), ConsumeDeferred, "Coins");
    m_model.generateCurrency("levelUpRewardGems", m_model.getLevelReward("Gems"), ConsumeDeferred, "Gems");
}

// Tester buttons: a level up or down in one press.

void NuzzlepodViewController::levelUpPressed(engine::Node*) { applyTesterExperience(kTesterExperience); }

void NuzzlepodViewController::levelDownPressed(engine::Node*) { applyTesterExperience(-kTesterExperience); }

void NuzzlepodViewController::applyTesterExperience(int experience) {
    // This goes straight to the model with no sprite to collect, so the XP and level displays are
    // refreshed here by hand.
    m_model.applyInfluence("xp", experience);
    updateXP(false);
    updateLevel();
}
