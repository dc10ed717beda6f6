/*
 * Shows the current room's help and pays coins for taps on the pet's body. A press and the
 * periodic launchAutoHelp both end in helpPressed, which checks level, running games and tutorial
 * before calling the room's own menu handler. launchAutoHelp adds its own conditions on idle time
 * and on the time since the last automatic help.
 */
#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "kzs/SystemTime.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace gc = GlobalConstants;

namespace {

double secondsSince(const boost::posix_time::ptime& from) {
    return (KZS::SystemTime::universalTime() - from).total_microseconds() / 1e6;
}

}  // namespace

// Help asked for by the button, or brought by the automatic help: the room's own handler
// shows it.
void NuzzlepodViewController::helpPressed(engine::Node* node) {
    const std::string location = getCurrentLocation();
    if (m_model.getCurrentLevel() < getRequiredLevel(location, OVERLAY_TYPE_LOCATION, false)) return;
    if (m_gamesManager.isMiniGameRunning() || isAnyToolBeingDragged()) return;
    // A rested pet gets no bedroom help.
    if (location == "bedroom" &&
        m_model.getNeedValueInPercents("Energy") > m_model.getBabyWantsUpperNeedLimit("Energy")) {
        return;
    }
    if (isTapFirstTutorialOnScreen()) return;
    // The handler's name is built from the room: "bedroom" calls "bedroomHelpPressed".
    callMenuHandlerNamed(location + "HelpPressed", node);
}

void NuzzlepodViewController::launchAutoHelp(float) {
    if (m_babyWantsHelper.isShowing()) return;
    const std::string location = getCurrentLocation();
    if (m_model.getCurrentLevel() < getRequiredLevel(location, OVERLAY_TYPE_LOCATION, false)) return;
    if (m_model.isInSleepingMode()) return;
    const int period = m_model.getAutoHelpPeriodicDelay(location);
    const float idle = getIdleTime();
    // A period below 1 turns automatic help off for the room. getIdleTime answers -1 while a
    // finger is down, so that case stops here too.
    if (period < 1 || idle <= 0) return;
    // Both times must reach the period: with a period of 20, a player idle for 25 seconds still
    // waits if the last help came 10 seconds ago.
    if (secondsSince(m_lastAutoHelpTime) < period || idle < period) return;
    helpPressed(nullptr);
    m_lastAutoHelpTime = KZS::SystemTime::universalTime();
}

int NuzzlepodViewController::getDelayUntilAutoHelp() const {
    return m_model.getAutoHelpInitialDelay(m_locationsHelper.getCurrentLocation());
}

void NuzzlepodViewController::scheduleAutoHelpAfter(int seconds) {
    // An accepted touch in the meantime unschedules this callback in ccTouchBegan.
    scheduleOnce(&NuzzlepodViewController::onIdleAfterMovingToLcoation, static_cast<float>(seconds));
    m_autoHelpDueTime = KZS::SystemTime::universalTime() + boost::posix_time::seconds(seconds);
}

void NuzzlepodViewController::runHelpAnimation(const std::string&, engine::Node*, bool) {}

// A tap on the pet's body gives coins, shown as influences to collect.
void NuzzlepodViewController::characterBodyPressed(engine::Node* node) {
    stopCurrentHelpAnimation();
    const int coins = m_model.getClickForCoinValue();
    if (coins < 1 || !isPlaygroundTutorialCompleted()) return;
    // onCharacterBodyRubbed passes no node, so a rub earns the coins without this notification.
    if (node) notify("characterBody.reward");
    m_model.generateCurrency("characterBody", coins, ConsumeDeferred, "Coins");
    logItemTransactionExchangeAnalytics("characterClick", "characterBody", 0, coins, "Coins", false);
}

void NuzzlepodViewController::onCharacterBodyRubbed() { characterBodyPressed(nullptr); }

void NuzzlepodViewController::onHygieneFull() {
    notify(gc::Notifications::SpongeTowelAdapter);
    updateDailyTask("");
}
