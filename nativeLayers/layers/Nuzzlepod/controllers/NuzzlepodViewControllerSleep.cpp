/*
 * Puts the pet to sleep, counts down to full energy and wakes it. handleSleepingMode turns lamp,
 * mobile, light and alarm notifications into a delayed enterSleepingMode or an exitSleepingMode.
 * While asleep, updateSkipSleepLabels shows m_remainingSleepSeconds and takes one off at each
 * call, reading the model again from time to time; skips and reducers change the energy and then
 * set a marker in that same field. The energy noted at the start of the sleep decides the
 * experience given on waking, so anything that fills the energy for payment has to move that mark.
 */
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "kzs/NotificationCenter.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZGlow.h"
#include "kzs/view/KZLayer.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"

namespace gc = GlobalConstants;

namespace {

const char* const kEnergy = "Energy";
const char* const kSkipSleep = "SkipSleep";
const float kFallAsleepDelay = 1.0f;
const float kWantsAfterWakingDelay = 2.0f;
// Countdown re-reads the model every this many seconds.
const int kReReadPeriod = 31;
// These three limits are compared with the seconds left after the current one has been taken off,
// so each takes effect one second earlier on the label: the first, 36, is met while 37s is shown.
const int kRushFrom = 36;
const int kExitTimelineFrom = 9;
const int kSoonOverFrom = 29;

std::string dictionaryText(engine::Dictionary* dictionary, const std::string& key) {
    // A null dictionary gives an empty text, which matches none of the known ids.
    return dictionary ? dictionary->valueForKey(key) : std::string();
}

}  // namespace

std::string NuzzlepodViewController::sleepCountdownText(int seconds) {
    char text[32];
    // Hours drop the seconds and short times drop the minutes: 3725 gives "1h 2m", 125 gives "2m
    // 5s" and 59 gives "59s".
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%dh %dm", seconds / 3600, (seconds % 3600) / 60);
    else if (seconds < 60)
        std::snprintf(text, sizeof text, "%ds", seconds);
    else
        std::snprintf(text, sizeof text, "%dm %ds", seconds / 60, seconds % 60);
    return text;
}

// Falling asleep and waking

void NuzzlepodViewController::handleSleepingMode(const KZS::NotificationData& data) {
    const std::string id = dictionaryText(data.dictionary, "notificationId");
    if (id == gc::Notifications::NotifLampOff) {
        consumeTool("SleepModePerSec", 1);
        m_babyWantsHelper.closeBabyWants(0);
        scheduleOnce(&NuzzlepodViewController::enterSleepingMode, kFallAsleepDelay);
    } else if (id == gc::Notifications::NotifMobileOn || id == gc::Notifications::LightsOff) {
        engine::Node* mobile =
            getView() ? KZLayer::getChildByProperty(getView(), "toolButtonId", "Mobile") : nullptr;
        // A refused touch ends the handling here, before the mobile is consumed, the sleep
        // scheduled or the event logged. A view without a mobile carries on.
        if (mobile && !notifyToolTouched(mobile, "Mobile", false)) return;
        notify(gc::Notifications::NotifMobileRun);
        if (m_model.getNeedValueInPercents(kEnergy) <= 99) notify("NotifMobileDreamOn");
        consumeTool("Mobile", 1);
        m_babyWantsHelper.closeBabyWants(0);
        scheduleOnce(&NuzzlepodViewController::enterSleepingMode, kFallAsleepDelay);
        stopBackgroundMusic();
        updateDailyTask("Mobile");
    } else if (id == gc::Notifications::NotifLampOn || id == gc::Notifications::NotifMobileOff ||
               id == gc::Notifications::LightsOn) {
        exitSleepingMode();
    } else if (id == gc::Notifications::AlarmClockPressed) {
        // The alarm may ring during the second before sleep begins. Dropping the pending call
        // keeps the pet from falling asleep after it, and a pet already asleep is woken below.
        engine::Director::getInstance()->getScheduler()->unschedule(
            &NuzzlepodViewController::enterSleepingMode, this);
        if (m_model.isInSleepingMode()) exitSleepingMode();
    }
    // Lamp and light notifications change the sleep too but are not logged; the event belongs to
    // the mobile.
    if ((id == gc::Notifications::NotifMobileOn || id == gc::Notifications::NotifMobileOff) &&
        m_model.isDeltaDnaActive()) {
        postEvent(
            gc::Notifications::LogComplexAnalyticsEvent,
            {
                {"eventName", "itemActioned"},
                {"itemName", id == gc::Notifications::NotifMobileOn ? "BedLamp_Sleep" : "BedLamp_WakeUp"},
                {"itemID", "Mobile"},
                {"itemType", "Bedroom"},
                {"itemClass", "ART"},
                {"roomName", getCurrentLocation()},
                {"inventoryBalance", "-1"},
                {"itemAction", "Consumed"},
                {"requiredSpots", "0"},
                {"deactiveSpots", "0"},
            });
    }
}

void NuzzlepodViewController::enterSleepingMode(float) {
    // Noted before the sleep adds energy; exitSleepingMode measures the gain from here.
    m_energyAtSleepStart = m_model.getNeedValue(kEnergy);
    m_sleepCountdownDone = false;
    // Has to be set before the labels are updated, as they hide the timer when the model is not
    // asleep.
    m_model.setSleepingMode(true);
    loadHelp();
    // The start flag makes the labels read the time from the model, whatever an earlier sleep left
    // in the field.
    if (notifyNeedFilling(kEnergy)) updateSkipSleepLabels(true);
    if (_background) playCcbBackgroundMusic(_background, "sleepingBackground");
}

void NuzzlepodViewController::exitSleepingMode() {
    // Several notifications can ask for waking; without this check a repeat would give the
    // experience again.
    if (!m_model.isInSleepingMode()) return;
    consumeTool("SleepModePerSecOff", 1);
    m_model.setSleepingMode(false);
    m_rushOffered = false;
    // Sleeping from 40 to 75 gives 35 experience. No gain, or a loss, gives none.
    const int gain = m_model.getNeedValue(kEnergy) - m_energyAtSleepStart;
    if (gain > 0) m_model.createInfluence("xp", gain);
    playBackgroundMusic();
    // LightsOn is also an id that handleSleepingMode wakes on. The sleeping mode is already off by
    // now, so such a call ends at the check at the top.
    notify(gc::Notifications::LightsOn);
    scheduleOnce(&NuzzlepodViewController::launchBabyWantsOnNeedFullDelayed, kWantsAfterWakingDelay);
    onMinigameInlineStop(KZS::NotificationData());
}

void NuzzlepodViewController::loadHelp() {}

// The countdown

// The countdown's seconds, the model's own while the countdown holds a marker (-1 re-read,
// -2 hold): the markers are never times.
int NuzzlepodViewController::remainingSleepSeconds() {
    return m_remainingSleepSeconds >= 0 ? m_remainingSleepSeconds
                                        : m_model.getNeedOnGameTimeToMaxValue(kEnergy);
}

void NuzzlepodViewController::updateSkipSleepLabels(bool start) {
    if (!_skipSleepTimer) return;
    if (!m_model.isInSleepingMode()) {
        _skipSleepTimer->setVisible(false);
        return;
    }
    // Between readings the count runs down by itself. At 62 or 31 the model is read again, at 61
    // it is not; 0 reads too, so a countdown resumes if the model reports time left again. A hold
    // stays as it is unless start is set.
    const int remaining = m_remainingSleepSeconds;
    if (start ||
        (remaining != SLEEP_HOLD && (remaining == SLEEP_RE_READ || remaining % kReReadPeriod == 0))) {
        m_remainingSleepSeconds = m_model.getNeedOnGameTimeToMaxValue(kEnergy);
        if (m_remainingSleepSeconds >= 1) m_sleepCountdownDone = false;
    }
    _skipSleepTimer->setVisible(true);
    // The hold marker is below 1 as well, which is how a skip reaches the end of the countdown at
    // once.
    if (m_remainingSleepSeconds < 1) {
        // The end of the countdown fills the energy and is announced once, not every second.
        _skipSleepTimer->setString("00m 00s");
        if (m_sleepCountdownDone) return;
        m_sleepCountdownDone = true;
        m_model.refillNeed(kEnergy, ConsumeNeedImmediateXpDeferred, false);
        notify("hideSkipSleepTimer");
        notify(gc::Notifications::SleepSoonOver);
        return;
    }
    const int seconds = m_remainingSleepSeconds;
    _skipSleepTimer->setString(sleepCountdownText(seconds));
    engine::Dictionary* price = engine::Dictionary::create();
    // The price is sent as text under its currency's name, and is worked out for the seconds now
    // on the label, so it follows the countdown.
    price->setObject(engine::String::create(std::to_string(m_model.getToolPrice(kSkipSleep, seconds))),
                     m_model.getToolPriceCurrency(kSkipSleep));
    notify(std::string(kSkipSleep) + ".price", price);
    --m_remainingSleepSeconds;
    // Offered once a sleep, and not at all when the first reading is 36 seconds or less.
    if (m_remainingSleepSeconds >= kRushFrom && !m_rushOffered) {
        notify("initRushButton");
        m_rushOffered = true;
    }
    if (m_remainingSleepSeconds <= kExitTimelineFrom)
        runAnimation(gc::Timelines::SkipSleepExit, nullptr, false);
    // The configured limit is exclusive and the built-in one inclusive: with a minimum time of 30
    // both begin at 29.
    const bool soonOver = m_model.isNeedBoostConfigurable()
                              ? m_remainingSleepSeconds < m_model.getNeedBoostRVMinTime()
                              : m_remainingSleepSeconds <= kSoonOverFrom;
    if (soonOver) notify(gc::Notifications::SleepSoonOver);
}

// Skips and reducers

void NuzzlepodViewController::SkipSleepPressed(engine::Node* node) {
    auto* properties = dynamic_cast<CCBDynamicProperties*>(node);
    const std::string toolId = properties ? properties->getStringProperty("toolId") : std::string();
    // Read before anything is bought or filled, as the price depends on the time still left.
    const int seconds = m_model.getNeedOnGameTimeToMaxValue(kEnergy);
    // A skip the player already owns is used first; buying is tried only when there is none, and
    // the store opens when that fails.
    if (!consumeTool(toolId, 1)) {
        const std::string currency = m_model.getToolPriceCurrency(toolId);
        if (!m_model.buyTool(toolId, seconds)) {
            launchInAppDialog(node, currency);
            return;
        }
        const bool consumed = consumeTool(toolId, 1);
        updateCurrency();
        logItemTransactionAnalytics(toolId, seconds, false);
        // Logged before the refill below, because the event is dropped when no sleeping time
        // remains.
        logSkipSleepAnalytics(toolId, 1, m_model.getToolPrice(toolId, seconds), currency, "bedroom", false,
                              100);
        notify("SkipSleepBtnDone");
        notify("stopSheep");
        // Bought but not consumed: the countdown goes on as before.
        if (!consumed) return;
    }
    updateOverlays();
    // With the hold set, the call below shows zero and announces the end now instead of after the
    // remaining seconds.
    m_remainingSleepSeconds = SLEEP_HOLD;
    updateSkipSleepLabels(false);
    m_model.refillNeed(kEnergy, ConsumeNeedImmediateXpDeferred, false);
    // Moves the mark up to the filled level, so the skipped part of the sleep earns no experience
    // on waking.
    m_energyAtSleepStart = m_model.getNeedValue(kEnergy);
    notify("skipSleepConsumed");
    runAnimation(gc::Timelines::SkipSleepExit, nullptr, false);
}

void NuzzlepodViewController::ReduceSleepPressed(engine::Node*) {}

void NuzzlepodViewController::onReduceSleepTime(const KZS::NotificationData& data) {
    // Without a node or its properties the energy rises by one point. A percentage takes the place
    // of a fixed value, and the video's percentage takes the place of the node's own.
    int amount = 1;
    float percent = 0;
    bool byVideo = false;
    engine::Node* node = data.dictionary ? KZGlow::atollnode(data.dictionary->valueForKey("node")) : nullptr;
    if (auto* properties = dynamic_cast<CCBDynamicProperties*>(node)) {
        if (properties->hasProperty("ReduceSleepTimeValue"))
            amount = properties->getIntProperty("ReduceSleepTimeValue");
        if (properties->hasProperty("ReduceSleepTimePercentage")) {
            percent = properties->getFloatProperty("ReduceSleepTimePercentage");
        }
        if (properties->hasProperty("isRVModifier") && m_model.isNeedBoostConfigurable()) {
            percent = static_cast<float>(m_model.getNeedBoostRVPercentage(remainingSleepSeconds()));
            byVideo = true;
        }
    }
    if (percent > 0) {
        const int capacity = m_model.getNeedCapacity(kEnergy);
        const int value = m_model.getNeedValue(kEnergy);
        const int remaining = remainingSleepSeconds();
        // With nothing missing, the division by the missing points further down would be by zero.
        if (capacity == value || remaining == 0) return;
        const int missing = capacity - value;
        // The share is of the missing energy, not of the capacity: 40 of 100 leaves 60 missing,
        // and 25 percent of that is 15 points.
        amount = static_cast<int>(missing * percent / 100);
        if (byVideo) {
            // A video is worth at least a minimum time. With 600 seconds left for 60 points, a
            // point takes 10 seconds; a minimum of 300 seconds then needs 30 points, so 15 is
            // raised to 30.
            const int secondsPerPoint = remaining / missing;
            const int minTiming = m_model.getNeedBoostRVMinTiming();
            // Fewer seconds left than points missing: the least boost has no bound, so it
            // fills the energy (rather than dividing by zero).
            const int least =
                secondsPerPoint == 0 ? (minTiming > 0 ? missing : 0) : minTiming / secondsPerPoint;
            if (amount < least) amount = least;
        }
        amount = std::abs(amount);
        logSkipSleepAnalytics("skip", 1, 0, std::string(), "bedroom", true, static_cast<int>(percent));
    } else {
        // Only fixed reductions add to the total; those by percentage are logged instead.
        m_sleepReductionTotal += amount;
    }
    const int before = m_model.getNeedValue(kEnergy);
    m_model.applyInfluence(kEnergy, amount);
    // If the energy ends up lower than before, it is filled completely.
    if (m_model.getNeedValue(kEnergy) < before)
        m_model.refillNeed(kEnergy, ConsumeNeedImmediateXpDeferred, false);
    // The seconds on hand no longer fit the new energy, so the next label update reads them from
    // the model.
    m_remainingSleepSeconds = SLEEP_RE_READ;
}

void NuzzlepodViewController::onUpdateBedroomProgressTimer(const KZS::NotificationData&) {
    m_remainingSleepSeconds = SLEEP_RE_READ;
}

int NuzzlepodViewController::getSleepReductionTotal() const { return m_sleepReductionTotal; }
void NuzzlepodViewController::resetSleepReductionTotal() { m_sleepReductionTotal = 0; }
int NuzzlepodViewController::getRemainingSleepSeconds() const { return m_remainingSleepSeconds; }

void NuzzlepodViewController::logSkipSleepAnalytics(std::string name, int amount, int spent,
                                                    const std::string& currency, std::string itemType,
                                                    bool incentivized, int percent) {
    if (!m_model.isDeltaDnaActive()) return;
    const int remaining = m_model.getNeedOnGameTimeToMaxValue(kEnergy);
    // After a refill there is no time left and nothing is logged, so callers have to log first.
    if (remaining < 1 || percent < 1) return;
    const int energy = m_model.getNeedValueInPercents(kEnergy);
    const int perPercent = energy >= 2 ? remaining / energy : remaining;
    const int skipTime = percent * perPercent;
    // The whole-number division above can give 0, as with 20 seconds and 50 percent energy;
    // leaving here keeps the divisions below from dividing by zero.
    if (skipTime == 0) return;
    const int steps = remaining / skipTime;
    const float possible = static_cast<float>(perPercent) * 100 / static_cast<float>(skipTime);
    const int perform = static_cast<int>(possible - static_cast<float>(steps));
    char possibleText[32];
    std::snprintf(possibleText, sizeof possibleText, "%f", possible);
    postEvent(gc::Notifications::LogComplexAnalyticsEvent,
              {
                  {"eventName", "skip"},
                  {"transactionTypeInternal", "Market"},
                  {"productID", "NA"},
                  {"transactionName", name},
                  {"sceneName", getCurrentLocation()},
                  {"spentVirtualCurrencyName", currency.empty() ? "None" : currency},
                  {"spentVirtualCurrencyAmount", std::to_string(spent)},
                  {"itemName", name},
                  {"itemAmount", std::to_string(amount)},
                  {"itemType", itemType},
                  {"incentivizedAd", incentivized ? "true" : "false"},
                  {"skipTime", std::to_string(skipTime)},
                  {"skipStepPerform", std::to_string(perform)},
                  {"skipStepPossible", possibleText},
              });
}
