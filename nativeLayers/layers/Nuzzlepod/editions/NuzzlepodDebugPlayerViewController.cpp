/*
 * Runs a testers' panel that changes the player's needs, experience, currencies, daily rewards,
 * tutorials and debug switches. Tables tie the layout's control names to handlers; init binds
 * them, seeds missing settings, reads the stored ones, loads the layout and then starts a periodic
 * refresh. A press plays a sound, changes the model or a setting in local user data, and reports
 * the result in a message. Settings are saved before the scene is replaced. A full reset waits for
 * a confirmation that arrives as a notification, and currency changes are refused in the meantime.
 */
#include "nativeLayers/layers/Nuzzlepod/editions/NuzzlepodDebugPlayerViewController.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "app/GlobalConstants.h"
#include "app/bridges/AdGeneratorService.h"
#include "code/pebblimoor/GameCharacterInterface.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/ui/ControlButton.h"
#include "kzs/CMService.h"
#include "kzs/NotificationCenter.h"
#include "kzs/SystemTime.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Log.h"
#include "kzs/view/QXSimpleAudioEngine.h"
#include "nodes/KZNode.h"
#include "nodes/NodeCatalogue.h"
#include "nodes/TypeSafeNodeContainer.h"

namespace gc = GlobalConstants;

// The position is the need's offset from the view and button tag bases, so reordering entries
// would attach controls to other needs. Entry 0 also answers for tags out of range.
const std::array<std::string, 12> NuzzlepodDebugPlayerViewController::needsArray = {
    "Undefined", "Hunger", "Hygiene", "Health", "Love",  "Fun",
    "Energy",    "Spa",    "Hair",    "Pet",    "Dance", "Undefined"};

namespace {

using Controller = NuzzlepodDebugPlayerViewController;

const char* const kLayout = "ccb/PebblimoorDebugPlayer.ccbi";
const char* const kHealth = "Health";
const char* const kHealthDoctor = "HealthDoctor";
const char* const kHealthGeneral = "HealthGeneral";
// Views and buttons number the needs alike from different bases: 313 and 413 both mean entry 1,
// "Hunger".
const int kNeedViewTagBase = 312;
const int kNeedButtonTagBase = 412;
const int kNeedConstantStep = 5;
const int kNeedConstantMinimum = 5;
const int kInterstitialStep = 15;
const int kSkipTutorialLevel = 3;

// The handlers that take no amount, by selector name.
struct NamedHandler {
    const char* name;
    void (Controller::*handler)(engine::Ref*);
};
const NamedHandler kHandlers[] = {
    {"backToApp", &Controller::backToApp},
    {"decreaseNeed", &Controller::decreaseNeed},
    {"increaseNeed", &Controller::increaseNeed},
    {"decreaseNeedConstant", &Controller::decreaseNeedConstant},
    {"increaseNeedConstant", &Controller::increaseNeedConstant},
    {"dailyRewardDecrease", &Controller::dailyRewardDecrease},
    {"dailyRewardIncrease", &Controller::dailyRewardIncrease},
    {"dailyRewardsApply", &Controller::dailyRewardsApply},
    {gc::TesterControls::ShowRateUs, &Controller::showRateUs},
    {"skipTutorial", &Controller::skipTutorial},
    {"resetGame", &Controller::resetGame},
    {"dailyTasksReset", &Controller::dailyTasksReset},
    {"dirtyPants", &Controller::dirtyPants},
    {"switchShowValueInBar", &Controller::switchShowValueInBar},
    {"switchAnimationTester", &Controller::switchAnimationTester},
    {"switchRVMenu", &Controller::switchRVMenu},
    {"switchRVAvailable", &Controller::switchRVAvailable},
    {"switchInterstitials", &Controller::switchInterstitials},
    {"interstitialsDecrease", &Controller::interstitialsDecrease},
    {"interstitialsIncrease", &Controller::interstitialsIncrease},
};

struct ExperienceStep {
    const char* name;
    int delta;
};
// The level entries carry LEVEL_STEP, whose size increaseXPHelper recognises to report a level
// instead of an amount of experience.
const ExperienceStep kExperienceSteps[] = {
    {"levelUp", Controller::LEVEL_STEP},
    {"levelDown", -Controller::LEVEL_STEP},
    {"increaseXP1", 1},
    {"increaseXP10", 10},
    {"increaseXP100", 100},
    {"increaseXP1000", 1000},
    {"decreaseXP1", -1},
    {"decreaseXP10", -10},
    {"decreaseXP100", -100},
    {"decreaseXP1000", -1000},
};

struct CurrencyStep {
    const char* name;
    const char* currency;
    int delta;
};
// Negative entries may ask for more than the player has; virtualMoneyHelper cuts them down to the
// balance.
const CurrencyStep kCurrencySteps[] = {
    {"increaseCurrency100", "Coins", 100},
    {"increaseCurrency1000", "Coins", 1000},
    {"increaseCurrency10000", "Coins", 10000},
    {"decreaseCurrency100", "Coins", -100},
    {"decreaseCurrency1000", "Coins", -1000},
    {"decreaseCurrency10000", "Coins", -10000},
    {"increaseGems1", "Gems", 1},
    {"increaseGems10", "Gems", 10},
    {"increaseGems100", "Gems", 100},
    {"decreaseGems1", "Gems", -1},
    {"decreaseGems10", "Gems", -10},
    {"decreaseGems100", "Gems", -100},
};

// Local keys emptied by a reset, besides those set to their first values.
const char* const kResetKeys[] = {gc::TesterControls::ShowRateUs,
                                  "rateUsLastTimeSeen",
                                  "announcementSeen",
                                  "dailyTasksAwardCollected",
                                  "HairSalonTutorialStatus",
                                  "SpaTutorialStatus",
                                  "gpgsStatus",
                                  "cloudConnect",
                                  "cloudUse",
                                  "useCloudPending",
                                  "FirstPlay"};

// The tutorial statuses the scenes read from cloud user data.
const char* const kSkippedTutorials[] = {"BathroomTutorialStatus", "PlaygroundTutorialStatus",
                                         "TapFirstTutorialStatus"};

KZS::UserDataService* local() { return KZS::UserDataService::instance(); }

std::string localValue(const char* key) { return local()->get(key); }

// Saves at once, so the value is stored even if a scene change follows. Methods that write several
// keys call put themselves and save once at the end.
void putLocal(const char* key, const std::string& value) {
    local()->put(key, value);
    local()->save();
}

// A stored setting counts only when it is a whole number at or above the minimum.
int storedInteger(const char* key, int fallback, int minimum) {
    const std::string text = localValue(key);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "45" is taken, while "45s", " 45", an empty text, a number
    // too big for int and one below the minimum all give the fallback.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || value < minimum) return fallback;
    return value;
}

// The pattern must hold exactly one int conversion. The result is cut at 63 characters, so longer
// names are joined on outside.
std::string format(const char* pattern, int value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

const char* onOff(bool on) { return on ? "ON" : "OFF"; }

// A null sender, or one that isn't a node, yields the invalid tag instead of a crash.
int senderTag(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : engine::Node::INVALID_TAG;
}

}  // namespace

// The panel is returned autoreleased, so a caller that wants to keep it must retain it.
NuzzlepodDebugPlayerViewController* NuzzlepodDebugPlayerViewController::create(
    GameCharacterInterface& model) {
    auto* player = new NuzzlepodDebugPlayerViewController(model);
    player->init();
    player->autorelease();
    return player;
}

NuzzlepodDebugPlayerViewController::NuzzlepodDebugPlayerViewController(GameCharacterInterface& model)
    : m_model(model) {}

// Scheduled calls and observers both refer to this object, so both are withdrawn here, including a
// cool-down still waiting after a refused reset.
NuzzlepodDebugPlayerViewController::~NuzzlepodDebugPlayerViewController() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    KZS::NotificationCenter::sharedNotificationCenter()->removeObserver(this);
}

bool NuzzlepodDebugPlayerViewController::init() {
    // Comes before the layout is loaded, so that the names it refers to already have their
    // handlers and outlets.
    bindLayout();
    // Defaults are written just for empty keys, so a tester's earlier "false" survives. This must
    // come before readSettings, which would take an empty value as off.
    for (const char* key : {"rvDebugActive", "rvDebugAvailable"}) {
        if (localValue(key).empty()) putLocal(key, "true");
    }
    if (localValue("debugInterstitials").empty()) putLocal("debugInterstitials", "yes");
    m_dailyBonusDay = m_model.getDailyBonusDay();
    readSettings();
    // When the layout fails to load, init stops before the sounds, the progress views and the
    // refresh are set up.
    if (!initWithCcbNamed(kLayout)) return false;
    m_forwardSound = KZS::CMService::lookForFile("sounds/Generic/menuFwd.mp3");
    m_switchSound = KZS::CMService::lookForFile("sounds/Generic/button.mp3");
    m_closeSound = KZS::CMService::lookForFile("sounds/Generic/xButton.mp3");
    addProgressViews();
    engine::Director::getInstance()->getScheduler()->schedule(&Controller::refreshView, this,
                                                              REFRESH_INTERVAL, false);
    return true;
}

void NuzzlepodDebugPlayerViewController::bindLayout() {
    for (const NamedHandler& entry : kHandlers) {
        // The member pointer is copied into a local so the lambda holds its own copy rather than a
        // reference to the loop entry.
        auto handler = entry.handler;
        addControlHandler(entry.name,
                          [this, handler](engine::Ref* sender, int) { (this->*handler)(sender); });
    }
    for (const ExperienceStep& step : kExperienceSteps) {
        const int delta = step.delta;
        addControlHandler(step.name, [this, delta](engine::Ref*, int) { increaseXPHelper(delta); });
    }
    for (const CurrencyStep& step : kCurrencySteps) {
        const std::string currency = step.currency;
        const int delta = step.delta;
        addControlHandler(
            step.name, [this, currency, delta](engine::Ref*, int) { virtualMoneyHelper(currency, delta); });
    }
    KZS::NotificationCenter* centre = KZS::NotificationCenter::sharedNotificationCenter();
    // The confirmation dialog answers through these two notifications, not through a control of
    // this layout.
    centre->addObserver("AreYouSureDialogApproved", this,
                        [this](const std::string&, const KZS::NotificationData&) { onResetApproved(); });
    centre->addObserver("AreYouSureDialogDisapproved", this,
                        [this](const std::string&, const KZS::NotificationData&) { onResetDisapproved(); });
    addOutlet("m_buttonShowValueInBar", &m_buttonShowValueInBar);
    addOutlet("m_buttonAnimationTester", &m_buttonAnimationTester);
    addOutlet("m_buttonInterstitials", &m_buttonInterstitials);
    addOutlet("m_buttonRVMenu", &m_buttonRVMenu);
    addOutlet("m_buttonRVAvailable", &m_buttonRVAvailable);
    addOutlet("_ccbSearchLayer", &_ccbSearchLayer);
}

void NuzzlepodDebugPlayerViewController::readSettings() {
    // Comparisons are exact, and two vocabularies are in use: "yes" for the debug keys and "true"
    // for the rv keys. Anything else reads as off, so the words must match those the switch
    // methods write.
    m_showValueInBar = localValue("debugShowValueInBar") == "yes";
    m_animationTester = localValue("debugAnimationTester") == "yes";
    m_rvMenu = localValue("rvDebugActive") == "true";
    m_rvAvailable = localValue("rvDebugAvailable") == "true";
    m_interstitials = localValue("debugInterstitials") == "yes";
    // The member's present value is the fallback, so a missing or malformed setting leaves the
    // default in place.
    m_interstitialDelay = storedInteger("dataDebugInterstitialDelayTime", m_interstitialDelay, 0);
    m_needChangeConstant =
        storedInteger("debugNeedChangeConstant", m_needChangeConstant, kNeedConstantMinimum);
}

void NuzzlepodDebugPlayerViewController::registerCcbNodeLoaders() {
    NodeCatalogue::registerDebugPlayerNodeLoaders(getLibrary());
}

// The base class finishes its own work first; then ads are switched off for this view.
void NuzzlepodDebugPlayerViewController::applyAfterTransActions(float dt) {
    KZViewController::applyAfterTransActions(dt);
    qxServices::AdGeneratorService::instance()->viewWithoutAds(true);
}

// Helpers

void NuzzlepodDebugPlayerViewController::playSoundForButton(int type) {
    const std::string* path = nullptr;
    switch (type) {
        case FORWARD_SOUND:
            path = &m_forwardSound;
            break;
        case SWITCH_SOUND:
            path = &m_switchSound;
            break;
        case CLOSE_SOUND:
            path = &m_closeSound;
            break;
        default:
            qxLog(kLogTrace, "QX", "Not valid sound type");
            return;
    }
    // An empty path means there is no sound to play, and the press goes on silently.
    if (!path->empty())
        qxSimpleAudioEngine::QXSimpleAudioEngine::sharedEngine()->playEffect(*path, 1, 1.0f, "-1");
}

std::string NuzzlepodDebugPlayerViewController::getNeedByTag(int tag) {
    // Tag 313 gives entry 1, "Hunger"; 311 gives -1 and 324 gives 12, both outside the twelve
    // entries, so both come back as "Undefined".
    const int index = tag - kNeedViewTagBase;
    return index >= 0 && index < static_cast<int>(needsArray.size()) ? needsArray[index] : needsArray[0];
}

bool NuzzlepodDebugPlayerViewController::doesNeedExists(const std::string& name) {
    for (const std::string& need : m_model.getNeedsList()) {
        if (need == name) return true;
    }
    return false;
}

// Leaving

void NuzzlepodDebugPlayerViewController::leave() {
    engine::Director::getInstance()->getScheduler()->unschedule(&Controller::refreshView, this);
}

void NuzzlepodDebugPlayerViewController::backToApp(engine::Ref* sender) {
    playSoundForButton(CLOSE_SOUND);
    // Stored before the scene is replaced, so the next scene can find it when it starts.
    putLocal("debugReturnToPreviousLocation", "yes");
    leave();
    std::string scene = "Ondi";
    auto* node = dynamic_cast<engine::Node*>(sender);
    auto* parent = node ? dynamic_cast<KZNode*>(node->getParent()) : nullptr;
    // The button's parent may name the scene to open in its appName property; otherwise "Ondi" is
    // used. Handlers that end by leaving pass their sender on for this reason.
    if (parent && parent->hasProperty("appName")) scene = parent->getStringProperty("appName");
    m_sceneManager.replaceScene(scene, m_model);
}

// Needs

void NuzzlepodDebugPlayerViewController::decreaseNeed(engine::Ref* sender) {
    playSoundForButton(FORWARD_SOUND);
    // Moves the button's tag into the view range that getNeedByTag expects: 416 becomes 316, entry
    // 4, "Love".
    const std::string need = getNeedByTag(senderTag(sender) - kNeedButtonTagBase + kNeedViewTagBase);
    // Never takes more than the need holds: with a constant of 5, a value of 3 loses 3, and a
    // value of 0 loses nothing.
    const int amount = std::clamp(m_model.getNeedValue(need), 0, m_needChangeConstant);
    // Health is read as one need, but the change is applied to its doctor part.
    m_model.applyInfluence(need == kHealth ? kHealthDoctor : need, -amount);
    setMessage("Decreased " + need + format(" with %d influence", amount));
}

void NuzzlepodDebugPlayerViewController::increaseNeed(engine::Ref* sender) {
    playSoundForButton(FORWARD_SOUND);
    const std::string need = getNeedByTag(senderTag(sender) - kNeedButtonTagBase + kNeedViewTagBase);
    // Health's capacity is the sum of its general and doctor parts, as the value it is compared
    // with covers the whole need.
    const int capacity =
        need == kHealth ? m_model.getNeedCapacity(kHealthGeneral) + m_model.getNeedCapacity(kHealthDoctor)
                        : m_model.getNeedCapacity(need);
    // A need above its capacity (a level with smaller needs) takes nothing rather than losing.
    const int amount = std::clamp(capacity - m_model.getNeedValue(need), 0, m_needChangeConstant);
    // With a capacity of 100, a value of 98 and a constant of 5, the amount is 2.
    m_model.applyInfluence(need == kHealth ? kHealthDoctor : need, amount);
    setMessage("Increased " + need + format(" with %d influence", amount));
}

// The report is a format pattern and needs one %d for the new constant.
void NuzzlepodDebugPlayerViewController::storeNeedChangeConstant(const char* report) {
    putLocal("debugNeedChangeConstant", format("%d", m_needChangeConstant));
    setMessage(format(report, m_needChangeConstant));
}

void NuzzlepodDebugPlayerViewController::decreaseNeedConstant(engine::Ref*) {
    playSoundForButton(FORWARD_SOUND);
    // Stops at 5, the same minimum readSettings demands, so a stored value is accepted when the
    // panel next opens.
    m_needChangeConstant = std::max(m_needChangeConstant - kNeedConstantStep, kNeedConstantMinimum);
    storeNeedChangeConstant("Decreased the need constant to %d");
}

void NuzzlepodDebugPlayerViewController::increaseNeedConstant(engine::Ref*) {
    playSoundForButton(FORWARD_SOUND);
    // The check comes before the addition because signed overflow is undefined; near the limit the
    // constant simply stays as it is.
    if (m_needChangeConstant <= std::numeric_limits<int>::max() - kNeedConstantStep)
        m_needChangeConstant += kNeedConstantStep;
    storeNeedChangeConstant("Increased the need constant to %d");
}

// Experience and currencies

void NuzzlepodDebugPlayerViewController::increaseXPHelper(int delta) {
    playSoundForButton(FORWARD_SOUND);
    // Read before the influence is applied, since the message compares it with the level
    // afterwards.
    const int levelBefore = m_model.getCurrentLevel();
    m_model.applyInfluence("xp", delta);
    if (std::abs(delta) == LEVEL_STEP) {
        setMessage(std::string("Level ") + (delta > 0 ? "Up" : "Down") + "!");
        return;
    }
    std::string report = format("%d XP ", std::abs(delta)) + (delta > 0 ? "Added" : "Removed");
    if (m_model.getCurrentLevel() != levelBefore) report += " (Level changed)";
    setMessage(report);
}

// A step of experience moves the model one level, or more, or none (a held level-up, the
// last or first level): the level itself is watched, so the loop always ends.
void NuzzlepodDebugPlayerViewController::setLevel(int level) {
    // If a step jumps past the target, the second loop brings the level back: aiming for 3, a jump
    // from 2 to 4 is followed by one step down.
    for (int current = m_model.getCurrentLevel(); current < level;) {
        increaseXPHelper(LEVEL_STEP);
        const int after = m_model.getCurrentLevel();
        if (after <= current) break;
        current = after;
    }
    for (int current = m_model.getCurrentLevel(); current > level;) {
        increaseXPHelper(-LEVEL_STEP);
        const int after = m_model.getCurrentLevel();
        if (after >= current) break;
        current = after;
    }
}

void NuzzlepodDebugPlayerViewController::virtualMoneyHelper(const std::string& currency, int delta) {
    playSoundForButton(FORWARD_SOUND);
    // Between the reset question and the end of the cool-down after a refusal, currency buttons
    // make their sound but change nothing.
    if (m_resetPending) return;
    const int amount = m_model.getCurrencyAmount(currency);
    // Keeps the balance from going negative: removing 100 from 30 Coins becomes -30, and the
    // message reports 30 removed.
    if (amount + delta < 0) delta = -amount;
    m_model.increaseCurrency(delta, currency);
    setMessage(format("%d ", std::abs(delta)) + currency + (delta > 0 ? " Added" : " Removed"));
}

// Daily rewards, rate-us, daily tasks, diaper

void NuzzlepodDebugPlayerViewController::dailyRewardDecrease(engine::Ref*) {
    playSoundForButton(FORWARD_SOUND);
    // Day 1 is the lowest day that can be chosen here. The choice stays in this panel until
    // dailyRewardsApply stores it.
    m_dailyBonusDay = std::max(m_dailyBonusDay - 1, 1);
    setMessage(format("Daily rewards decreased to day %d", m_dailyBonusDay));
}

void NuzzlepodDebugPlayerViewController::dailyRewardIncrease(engine::Ref*) {
    playSoundForButton(FORWARD_SOUND);
    if (m_dailyBonusDay < std::numeric_limits<int>::max()) ++m_dailyBonusDay;
    setMessage(format("Daily rewards increased to day %d", m_dailyBonusDay));
}

void NuzzlepodDebugPlayerViewController::dailyRewardsApply(engine::Ref* sender) {
    playSoundForButton(FORWARD_SOUND);
    setMessage(format("Daily rewards applied for day %d", m_dailyBonusDay));
    // Written before backToApp, which replaces this scene; the day is left in local user data as
    // text.
    putLocal("debugDailyRewards", format("%d", m_dailyBonusDay));
    backToApp(sender);
}

void NuzzlepodDebugPlayerViewController::showRateUs(engine::Ref* sender) {
    playSoundForButton(FORWARD_SOUND);
    setMessage("RateUs dialog will be displayed");
    putLocal("debugShowRateUs", "yes");
    backToApp(sender);
}

void NuzzlepodDebugPlayerViewController::dailyTasksReset(engine::Ref*) {
    playSoundForButton(FORWARD_SOUND);
    m_model.resetDailyTasks();
    setMessage("Daily tasks RESETED");
}

void NuzzlepodDebugPlayerViewController::dirtyPants(engine::Ref* sender) {
    playSoundForButton(FORWARD_SOUND);
    // The model's answer decides which request is left behind: an expired "diaper" want asks for
    // dry pants, any other state for dirty ones. Either way the panel closes, so that the pet
    // scene can act on it.
    if (m_model.isBabyWantsExpired("diaper", m_model.getCurrentLevel())) {
        setMessage("Make the character want to go to the toilet");
        local()->put("debugDryPants", "yes");
    } else {
        setMessage("The character will have dirty pants");
        local()->put("debugDirtyPants", "yes");
    }
    local()->save();
    backToApp(sender);
}

// Reset and tutorials

void NuzzlepodDebugPlayerViewController::resetGameVariables() {
    m_model.resetAll(true);
    KZS::UserDataCloudAdapter::instance()->hardReset();
    local()->put("dataDebugInterstitialDelayTime", "90");
    local()->put("rvDebugAvailable", "true");
    local()->put("rvDebugActive", "true");
    // Seconds since local midnight, so 01:00:05 is stored as "3605".
    local()->put("debugLastAdTime",
                 format("%d", static_cast<int>(KZS::SystemTime::localTime().time_of_day().total_seconds())));
    // Keys are emptied rather than removed; localValue's users treat an empty text as not set.
    for (const char* key : kResetKeys) local()->put(key, "");
    local()->save();
}

// The scenes read the tutorial statuses from cloud user data; the first-play mark of tester
// mode is local.
void NuzzlepodDebugPlayerViewController::skipAllTutorials() {
    local()->put("FirstPlay", "no");
    local()->save();
    KZS::UserDataCloudAdapter* cloud = KZS::UserDataCloudAdapter::instance();
    // Marks each status in the cloud data and saves once after the loop.
    for (const char* key : kSkippedTutorials) cloud->put(key, "passed", false);
    cloud->save();
}

void NuzzlepodDebugPlayerViewController::skipTutorial(engine::Ref*) {
    playSoundForButton(FORWARD_SOUND);
    // The order matters: the reset empties FirstPlay, the cloud data and the model, so the
    // tutorial marks and the level must be set after it. The final message replaces those setLevel
    // shows on the way.
    resetGameVariables();
    skipAllTutorials();
    setLevel(kSkipTutorialLevel);
    setMessage("Tutorial skipped");
}

void NuzzlepodDebugPlayerViewController::resetGame(engine::Ref*) {
    playSoundForButton(FORWARD_SOUND);
    // Set before the dialog is requested, so currency changes are already blocked while it is
    // open.
    m_resetPending = true;
    notify("ResetGameConfimation.dialog");
}

// Leaves for the "Cover" scene with the pending mark still set; it matters no more, as this panel
// is being replaced.
void NuzzlepodDebugPlayerViewController::onResetApproved() {
    playSoundForButton(FORWARD_SOUND);
    resetGameVariables();
    setMessage("Game is reseted!");
    leave();
    m_sceneManager.replaceScene("Cover", m_model);
}

void NuzzlepodDebugPlayerViewController::onResetDisapproved() {
    playSoundForButton(FORWARD_SOUND);
    // The block on currency changes is lifted after a delay rather than at once.
    engine::Director::getInstance()->getScheduler()->schedule(&Controller::switchGameReset, this,
                                                              RESET_COOL_DOWN, false);
    setMessage("Game is not reseted!");
}

void NuzzlepodDebugPlayerViewController::switchGameReset(float) {
    playSoundForButton(SWITCH_SOUND);
    m_resetPending = false;
    // The scheduler would call this again after each interval; unscheduling itself makes it run
    // once per refusal.
    engine::Director::getInstance()->getScheduler()->unschedule(&Controller::switchGameReset, this);
}

// Switches

void NuzzlepodDebugPlayerViewController::toggleSwitch(bool& state, const char* key, const char* on,
                                                      const char* off, const char* report) {
    playSoundForButton(SWITCH_SOUND);
    state = !state;
    putLocal(key, state ? on : off);
    char text[96];
    std::snprintf(text, sizeof text, report, onOff(state));
    setMessage(text);
}

void NuzzlepodDebugPlayerViewController::switchShowValueInBar(engine::Ref*) {
    toggleSwitch(m_showValueInBar, "debugShowValueInBar", "yes", "no", "Show Values in bar turned %s");
}

void NuzzlepodDebugPlayerViewController::switchAnimationTester(engine::Ref*) {
    toggleSwitch(m_animationTester, "debugAnimationTester", "yes", "no", "Animation Tester turned %s");
}

void NuzzlepodDebugPlayerViewController::switchRVMenu(engine::Ref*) {
    // The rv switches store "true" and "false", the words init seeds and readSettings compares
    // with.
    toggleSwitch(m_rvMenu, "rvDebugActive", "true", "false", "RV Menu turned %s");
}

void NuzzlepodDebugPlayerViewController::switchRVAvailable(engine::Ref*) {
    toggleSwitch(m_rvAvailable, "rvDebugAvailable", "true", "false", "RV Available turned %s");
}

void NuzzlepodDebugPlayerViewController::switchInterstitials(engine::Ref*) {
    toggleSwitch(m_interstitials, "debugInterstitials", "yes", "no", "Interstitials turned %s");
}

// Unlike storeNeedChangeConstant, the report is shown as it stands, without the new value.
void NuzzlepodDebugPlayerViewController::storeInterstitialDelay(const char* report) {
    putLocal("dataDebugInterstitialDelayTime", format("%d", m_interstitialDelay));
    setMessage(report);
}

void NuzzlepodDebugPlayerViewController::interstitialsDecrease(engine::Ref*) {
    playSoundForButton(FORWARD_SOUND);
    // Can reach 0, which readSettings accepts: from 90, six presses of 15 get there, and further
    // ones leave it at 0.
    m_interstitialDelay = std::max(m_interstitialDelay - kInterstitialStep, 0);
    storeInterstitialDelay("Interstitials time decreased");
}

void NuzzlepodDebugPlayerViewController::interstitialsIncrease(engine::Ref*) {
    playSoundForButton(FORWARD_SOUND);
    // Near the largest int the delay stays unchanged instead of overflowing, but it is still
    // stored and reported.
    if (m_interstitialDelay <= std::numeric_limits<int>::max() - kInterstitialStep)
        m_interstitialDelay += kInterstitialStep;
    storeInterstitialDelay("Interstitials time increased");
}
