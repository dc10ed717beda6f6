/*
 * Brings the need bars, experience bar, level label, currency counters and mute button in line
 * with the model. The bars held in m_needBars are compared with the model's percentages, and
 * notable changes go out as notification names. The experience bar is compared with
 * m_lastXpPercentage, where a drop is taken as a gained level. A currency counter runs as a chain
 * of short delayed actions on the view that reread the model at each step, and one flag per
 * currency keeps a second chain from starting beside it.
 */
#include <cstdio>
#include <functional>
#include <set>
#include <utility>

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Director.h"
#include "engine/base/String.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/UserDataService.h"
#include "kzs/view/CCBDynamicProperties.h"
#include "kzs/view/KZLabelTTF.h"
#include "kzs/view/KZProgressBar.h"
#include "nativeLayers/layers/Nuzzlepod/NodeProperties.h"
#include "nativeLayers/layers/Nuzzlepod/controllers/NuzzlepodViewController.h"
#include "nodes/HelperUtils.h"

namespace gc = GlobalConstants;

namespace {

const char* const kCoins = "Coins";
const char* const kGems = "Gems";
const float kDefaultBarDuration = 0.5f;
const float kXpDuration = 0.5f;
const float kLevelLabelDelay = 0.5f;
const float kCountStepDelay = 0.05f;
// A need has to move by more than this to be named: from 50 to 55 is silent, from 50 to 56 posts
// the need's "Up" name.
const int kTrendPoints = 5;
const int kFullBar = 100;
// A full room need is announced again only after it fell below this.
const int kFullBarRearm = 98;

bool isGems(const std::string& currency) { return currency == kGems; }

// A call that keeps the object it works on alive while it waits.
engine::CallFunc* callKeeping(std::function<void()> function, engine::Ref* kept) {
    return engine::createAutoreleased<engine::CallFunc>(std::move(function), kept);
}

// The bar's debug label: a child label whose "debugShowNeedValue" is the need.
engine::Label* debugLabelOf(KZProgressBar* bar, const std::string& need) {
    // Children of other types, and labels without the property, are passed over, so a bar without
    // a debug label yields null and the caller skips the text.
    for (engine::Node* child : bar->getChildren()) {
        auto* label = dynamic_cast<KZLabelTTF*>(child);
        if (label && label->hasProperty("debugShowNeedValue") &&
            label->getStringProperty("debugShowNeedValue") == need) {
            return label;
        }
    }
    return nullptr;
}

}  // namespace

// Need bars

void NuzzlepodViewController::updateNeeds(bool notifyNames) {
    // Names are gathered first and notified once, in name order, after every bar is set.
    std::set<std::string> names;
    // The set also merges duplicates, so two bars for the same need post a name once per pass.
    const auto toNotify = [&names](std::string name) { names.insert(std::move(name)); };
    bool thresholdNamed = false;
    const std::string location = getCurrentLocation();
    const bool debugValues = isDebugMode() && !isHomeDialogOpen();
    const bool showDebugValues =
        std::string(KZS::UserDataService::instance()->get("debugShowValueInBar")) == "yes";
    // A bar may leave the stage while a name is posted; walk a copy.
    const std::vector<KZProgressBar*> bars = m_needBars;
    for (KZProgressBar* bar : bars) {
        const std::string need = bar->getStringProperty("needId");
        // The fraction is cut off so that whole percents are compared: a bar at 49.6 counts as 49.
        const int shown = static_cast<int>(bar->getPercentage());
        const int value = m_model.getNeedValueInPercents(need);
        // An unchanged bar leaves the pass here, so it posts no name, keeps its debug text and
        // does not touch m_lastRoomNeedValue.
        if (value == shown) continue;
        if (debugValues) {
            if (engine::Label* label = debugLabelOf(bar, need)) {
                // Health has no single capacity in the model; its two parts are added to give the
                // figure after the slash.
                const int capacity = need == "Health" ? m_model.getNeedCapacity("HealthGeneral") +
                                                            m_model.getNeedCapacity("HealthDoctor")
                                                      : m_model.getNeedCapacity(need);
                char text[48];
                std::snprintf(text, sizeof text, "%d / %d", m_model.getNeedValue(need), capacity);
                label->setString(text);
                label->setVisible(showDebugValues);
            }
        }
        if (value - shown > kTrendPoints) toNotify(need + "Up");
        if (value - shown < -kTrendPoints) toNotify(need + "Down");
        const int critical = m_model.getNeedCriticalRatio(need);
        // The critical ratio itself belongs to the upper side. With a ratio of 30, going from 30
        // to 29 crosses downwards and from 29 to 30 crosses upwards, while 31 to 30 crosses
        // nothing.
        const bool crossed =
            (value < critical && critical <= shown) || (shown < critical && critical <= value);
        // Until the first threshold name has been gathered, a changed bar reports its side of the
        // ratio even without crossing it, so listeners learn the starting state.
        if (!m_needsInitialised || crossed) {
            toNotify(need + (value < critical ? "BelowCritical" : "AboveCritical"));
            thresholdNamed = true;
        }
        // Only the need that belongs to the current room can announce a full bar, and
        // m_lastRoomNeedValue is the one memory for whichever room that is.
        if (getLocationFromNeed(need) == location) {
            if (value == kFullBar && m_lastRoomNeedValue < kFullBar) toNotify("needBarFull." + need);
            // Once 100 is stored, it stays until the need drops below 98. A need going 100, 99,
            // 100 is therefore announced once, while 100, 97, 100 stores the 97 and is announced
            // again.
            if (m_lastRoomNeedValue != kFullBar || value < kFullBarRearm) m_lastRoomNeedValue = value;
        }
        const float duration =
            bar->hasProperty("duration") ? bar->getFloatProperty("duration") : kDefaultBarDuration;
        bar->setPercentage(static_cast<float>(value), duration);
    }
    // With notifyNames off the names are dropped, not postponed: the bars, m_lastRoomNeedValue and
    // m_needsInitialised have already moved on, so a later pass will not repeat them.
    if (notifyNames) {
        for (const std::string& name : names) notify(name);
    }
    // The flag is raised after the loop, so all changed bars of the first pass report their side.
    // A pass in which no bar changed leaves it down for the next one.
    if (!m_needsInitialised && thresholdNamed) m_needsInitialised = true;
}

// Makes the next pass that finds changed bars report their side of the critical ratio again,
// crossed or not.
void NuzzlepodViewController::initNeedsUpdate() { m_needsInitialised = false; }

// A value below 100 lets the current room's need announce a full bar when it next reaches 100;
// storing 100 holds that back until the need has dropped below 98.
void NuzzlepodViewController::setLastRoomNeedValue(int value) { m_lastRoomNeedValue = value; }

// Returns true only when the name was posted. A need whose remaining time to its maximum is 10 or
// less counts as nearly full and is not announced.
bool NuzzlepodViewController::notifyNeedFilling(const std::string& need) {
    if (!isPlaygroundTutorialCompleted()) return false;
    if (m_model.getNeedOnGameTimeToMaxValue(need) <= 10) return false;
    notify("needBarFilling." + need);
    return true;
}

void NuzzlepodViewController::needBarPressed(engine::Node* node) {
    // The source is stored before the move starts, so that code run by the move already finds
    // "Map" there.
    m_locationChangeSource = "Map";
    moveToLocationOnPress(node, true, std::string());
    postEvent(gc::Notifications::LogAnalyticsEvent,
              {{"eventName", "Need_Bar_Clicked"}, {"Location_Name", stringProperty(node, "location")}});
}

// Experience and level

void NuzzlepodViewController::updateXP(bool force) {
    const int percent = m_model.getXpInPercents();
    const int last = m_lastXpPercentage;
    // The share is remembered even without a progress bar on stage, so a bar that appears later is
    // not compared with an outdated value.
    m_lastXpPercentage = percent;
    if (!_levelProgress) return;
    // An equal or higher share simply animates. A lower one, such as 10 after 90, means the level
    // changed, unless force asks for the plain update.
    if (percent >= last || force) {
        _levelProgress->setPercentage(static_cast<float>(percent), kXpDuration);
        return;
    }
    // A level was gained: the bar fills up and empties; the new share shows on the next call.
    engine::ProgressTimer* timer = _levelProgress->getTimer();
    if (timer) {
        // A running animation is stopped first, because two actions setting the same percentage
        // would fight. The new one starts from wherever the timer stands, reaches 100 in half a
        // second and then drops to 0 in a zero-length step.
        timer->stopAllActions();
        timer->runAction(engine::Sequence::create(
            engine::EaseInOut::create(
                engine::ProgressFromTo::create(kXpDuration, timer->getPercentage(), 100), 2.0f),
            engine::ProgressFromTo::create(0, 100, 0)));
    } else {
        _levelProgress->setPercentage(static_cast<float>(percent), 0);
    }
    // The label waits 0.5 s, the same time the bar takes to fill, so the new number appears as the
    // bar tops out. The cast picks the float overload from the two updateLevel methods.
    scheduleOnce(static_cast<void (NuzzlepodViewController::*)(float)>(&NuzzlepodViewController::updateLevel),
                 kLevelLabelDelay);
}

int NuzzlepodViewController::getLastXpPercentage() const { return m_lastXpPercentage; }

void NuzzlepodViewController::updateLevel() {
    if (_levelLabel) _levelLabel->setString(std::to_string(m_model.getCurrentLevel()));
}

// The scheduler passes the elapsed time to its callbacks; it has no use here.
void NuzzlepodViewController::updateLevel(float) { updateLevel(); }

// Currency counters

void NuzzlepodViewController::updateCurrency() {
    // The two counters have separate flags and shown values, so they can count at the same time.
    updateCurrency(kCoins);
    updateCurrency(kGems);
}

void NuzzlepodViewController::updateCurrency(const std::string& currency) {
    // Any name other than "Gems" is treated as coins, here and in the accessors below.
    const std::string name = isGems(currency) ? kGems : kCoins;
    // A running count needs no restart: its next step rereads the model and heads for the new
    // amount.
    if (getUpdatingCurrency(name)) return;
    // The flag goes up before the loop is entered, because a short count finishes inside that call
    // and clears it again. Raised afterwards, it would stay set and block later updates.
    setUpdatingCurrency(true, name);
    updateCurrencyLoop(name);
    updateCurrencyInDialogs();
}

void NuzzlepodViewController::updateCurrencyLoop(const std::string& currency) {
    const int model = getCurrencyModelAmount(currency);
    const int shown = getCurrencyViewValue(currency);
    const int step = getCurrencyIncreaseValue(currency);
    // Shown 0 and model 100 gives steps of 10, 9, 8 and so on, shrinking with the distance. Once
    // fewer than 10 remain, the step covers the whole rest, the test fails and the count ends on
    // the exact amount.
    if (shown + step < model) {
        updateCurrencyLabel(shown + step, currency);
        countCurrencyStep(currency);
        return;
    }
    updateCurrencyLabel(model, currency);
    setUpdatingCurrency(false, currency);
}

// The next counting step, 0.05 s later on the view; the currency travels by value.
void NuzzlepodViewController::countCurrencyStep(const std::string& currency) {
    engine::Node* view = getView();
    // Without a view nothing can run the delayed step, so the label jumps to the final amount and
    // the flag is released; otherwise this currency would never count again.
    if (!view) {
        updateCurrencyLabel(getCurrencyModelAmount(currency), currency);
        setUpdatingCurrency(false, currency);
        return;
    }
    view->runAction(
        engine::Sequence::create(engine::DelayTime::create(kCountStepDelay),
                                 callKeeping([this, currency] { updateCurrencyLoop(currency); }, this)));
}

int NuzzlepodViewController::getCurrencyIncreaseValue(const std::string& currency) {
    const int difference = getCurrencyModelAmount(currency) - getCurrencyViewValue(currency);
    // A negative difference is returned whole: shown 80 and model 50 gives -30, so the loop goes
    // straight to 50 and spending is never counted down. From 10 upwards the integer division
    // yields at least 1, so the count cannot stall.
    return difference < 10 ? difference : difference / 10;
}

void NuzzlepodViewController::updateCurrencyLabel(int amount, const std::string& currency) {
    if (amount == getCurrencyViewValue(currency)) return;
    // The shown value is stored even when the label is missing, because the counting loop measures
    // its progress by it.
    setCurrencyViewValue(amount, currency);
    engine::Label* label = isGems(currency) ? _gemsLabel : _currencyLabel;
    if (label) label->setString(HelperUtils::intToStr(amount, "0"));
    if (getCurrentLocation() == "kitchenMarket") updateMarketCurrencyLabel(amount);
}

void NuzzlepodViewController::updateMarketCurrencyLabel(int amount) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(HelperUtils::intToStr(amount, "0")), "currency");
    notify(gc::Notifications::MarketData, payload);
}

void NuzzlepodViewController::increaseCurrency(int amount, const std::string& currency) {
    // The model changes first, since the counter takes its target from there.
    m_model.increaseCurrency(amount, currency);
    updateCurrency(currency);
}

int NuzzlepodViewController::getCurrencyModelAmount(const std::string& currency) {
    return m_model.getCurrencyAmount(isGems(currency) ? kGems : kCoins);
}

int NuzzlepodViewController::getCurrencyViewValue(const std::string& currency) const {
    return isGems(currency) ? m_lastShownGems : m_lastShownCoins;
}

void NuzzlepodViewController::setCurrencyViewValue(int amount, const std::string& currency) {
    (isGems(currency) ? m_lastShownGems : m_lastShownCoins) = amount;
}

bool NuzzlepodViewController::getUpdatingCurrency(const std::string& currency) const {
    return isGems(currency) ? m_countingGems : m_countingCoins;
}

void NuzzlepodViewController::setUpdatingCurrency(bool counting, const std::string& currency) {
    (isGems(currency) ? m_countingGems : m_countingCoins) = counting;
}

std::string NuzzlepodViewController::getCurrencySignChar(const std::string& currency) {
    return isGems(currency) ? "#" : "$";
}

// Model pass-throughs

int NuzzlepodViewController::getScoreValue(const std::string& name) { return m_model.getScoreValue(name); }
void NuzzlepodViewController::setScoreValue(const std::string& name, int value) {
    m_model.setScoreValue(name, value);
}
int NuzzlepodViewController::getToolRequiredLevel(const std::string& toolId) {
    return m_model.getToolRequiredLevel(toolId);
}
int NuzzlepodViewController::getToolCount(const std::string& toolId) { return m_model.getToolCount(toolId); }

// Mute button

void NuzzlepodViewController::mutePressed(engine::Node*) {
    muteBackgroundMusic(!isBackgroundMusicMute());
    // Done after the toggle, so that unmuting in sleeping mode still ends with the music paused.
    if (m_model.isInSleepingMode()) pauseBackgroundMusic();
    // Comes last because the image is chosen from the new mute state.
    initMuteButton();
}

void NuzzlepodViewController::initMuteButton() {
    if (!_muteButton) return;
    const char* image = isBackgroundMusicMute() ? "ccb/ccbResources/ui/dropMenu/soundOff.png"
                                                : "ccb/ccbResources/ui/dropMenu/soundOn.png";
    engine::Texture2D* texture =
        engine::Director::getInstance()->getTextureCache()->addImage(KZS::CMService::lookForFile(image));
    // If the image cannot be loaded, the button keeps its present texture.
    if (!texture) return;
    _muteButton->setTexture(texture);
    if (_muteButtonGP) _muteButtonGP->setTexture(texture);
}

void NuzzlepodViewController::onPauseBackgroundMusic(const KZS::NotificationData&) { pauseBackgroundMusic(); }
void NuzzlepodViewController::onResumeBackgroundMusic(const KZS::NotificationData&) {
    resumeBackgroundMusic(0);
}
