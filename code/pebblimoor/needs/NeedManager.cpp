/*
 * Builds the needs from configuration, answers questions about them by id, and carries them across
 * the time the game spends in the background. Leaving the game draws one random need, schedules
 * reminders from the predicted off-game rates, and saves the present value of the needs. Coming
 * back removes those reminders and applies the drop for the time away, using the stored draw so
 * that the drop follows the rates the critical reminder was based on. The shared map holds
 * top-level needs only; a sub-need is reached through its compound need.
 */
#include "code/pebblimoor/needs/NeedManager.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "code/pebblimoor/AssertSource.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "code/pebblimoor/needs/CompoundNeed.h"
#include "code/pebblimoor/needs/Need.h"
#include "kzs/ScoresInterface.h"
#include "kzs/SystemTime.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXDictionary.h"

namespace {

const char* const kAssertSource = "code/pebblimoor/needManager";

const char* const kAlertTitle = "Needs Configuration Error";
const char* const kRandomNeedKey = "randomNeed";
// The two scheduled keys hold the id of the reminder that was set, which is what removeReminder
// needs to cancel it.
const char* const kScheduledNeedKey = "scheduledNeed";
const char* const kScheduledMaxNeedKey = "scheduledMaxNeed";
// The two plot keys hold a number of seconds, not an id. The plot reminders are remembered under
// their own ids instead.
const char* const kReadyPlotKey = "readyPlot";
const char* const kDecayPlotKey = "decayPlot";
const std::string kGardenReminder = std::string("Garden") + "Needed";
const std::string kDecayReminder = std::string("Decay") + "Needed";
// Both factors serve the critical reminder and the later drop; using different ones in either
// place would make the reminder's time disagree with the real fall.
const float kRandomNeedFactor = 1.0f;
const float kOtherNeedsFactor = 0.5f;
const int kAveragePercentRefresh = 10;

}  // namespace

NeedManager::NeedManager(GameCharacterCallbacks& callbacks, KZS::Clock& clock)
    : m_callbacks(callbacks),
      m_clock(clock),
      m_boost(0),
      m_averagePercent(0.0f),
      m_averagePercentCountdown(0) {
    // Seeds the process-wide generator behind the lrand48 draws in getNeedWithLowestValue and
    // chooseRandomNeed.
    srand48(KZS::SystemTime::secondsSinceEpoch());
}

void NeedManager::init() {
    m_needs.clear();
    m_boost.init();
    // A zero countdown makes the next average in percent a fresh computation instead of one left
    // from the cleared needs.
    m_averagePercentCountdown = 0;
}

bool NeedManager::build(qxzorb::QXDictionary* needsDict, KZS::ScoresInterface& scores) {
    return buildNeeds(needsDict, scores, m_needs);
}

// Calls createNeed for each entry, which calls back here for nested sub-needs, so a whole tree is
// built by the same rules. The first bad entry ends the build with false, and needs added before
// it stay in the map.
bool NeedManager::buildNeeds(qxzorb::QXDictionary* needsDict, KZS::ScoresInterface& scores, Needs& needs) {
    QX_ASSERT_IN(kAssertSource, needsDict);
    if (!needsDict) return false;
    for (const std::string& key : needsDict->keys()) {
        auto* needDict = dynamic_cast<qxzorb::QXDictionary*>(needsDict->objectForKey(key));
        if (!needDict) {
            KZS::qx_alert_user(kAlertTitle, "All need nodes must be dictionaries, but " + key + " isn't\n");
            return false;
        }
        // This key configures the boost and must be caught before createNeed, which would take it
        // for a need and look for a score.
        if (key == "RVModifier") {
            m_boost.build(needDict);
            continue;
        }
        std::shared_ptr<NeedInterface> need = createNeed(key, needDict, scores);
        // For a compound need this build reads only its own ratios, as its sub-needs were built
        // inside createNeed.
        if (!need || !need->build(needDict)) return false;
        // An id already in the map keeps its old need, so init has to clear the map before a
        // rebuild can replace anything.
        needs.emplace(key, need);
    }
    return true;
}

// Every plain need lives in the score of its id; a need without one is a configuration fault.
std::shared_ptr<NeedInterface> NeedManager::createNeed(const std::string& needId,
                                                       qxzorb::QXDictionary* needDict,
                                                       KZS::ScoresInterface& scores) {
    qxzorb::QXObject* subNeedsObj = needDict->objectForKey("SubNeeds");
    // The mere presence of this key makes the need compound; a value of the wrong type is an error
    // and does not fall back to a plain need.
    if (subNeedsObj) {
        auto* subNeedsDict = dynamic_cast<qxzorb::QXDictionary*>(subNeedsObj);
        CompoundNeed::SubNeeds subNeeds;
        if (!subNeedsDict) {
            KZS::qx_alert_user(kAlertTitle, "All SubNeeds nodes must be dictionaries, but SubNeeds of " +
                                                needId + " isn't\n");
            return nullptr;
        }
        if (!buildNeeds(subNeedsDict, scores, subNeeds)) return nullptr;
        return std::make_shared<CompoundNeed>(needId, m_callbacks, subNeeds);
    }
    if (!scores.scoreExists(needId)) {
        KZS::qx_alert_user(kAlertTitle, "No score for need " + needId + "\n");
        return nullptr;
    }
    // The need keeps references to the score and the clock, so both must outlive it.
    return std::make_shared<Need>(needId, m_callbacks, *scores.getScore(needId), m_clock);
}

// Looks among top-level needs only and answers null for an unknown id after the assertion. The
// getters below turn that null into 0, false or kNever.
const NeedInterface* NeedManager::findNeed(const std::string& needId) const {
    auto itr = m_needs.find(needId);
    QX_ASSERT_IN(kAssertSource, itr != m_needs.end());
    return itr == m_needs.end() ? nullptr : itr->second.get();
}

// Reuses the const lookup; the cast only gives back the write access this non-const call already
// had.
NeedInterface* NeedManager::findNeed(const std::string& needId) {
    return const_cast<NeedInterface*>(static_cast<const NeedManager*>(this)->findNeed(needId));
}

int NeedManager::getNeedValue(const std::string& needId) const {
    const NeedInterface* need = findNeed(needId);
    return need ? need->getValue() : 0;
}

int NeedManager::getNeedValueInPercents(const std::string& needId) const {
    const NeedInterface* need = findNeed(needId);
    return need ? need->getValueInPercents() : 0;
}

int NeedManager::getNeedCapacity(const std::string& needId) const {
    const NeedInterface* need = findNeed(needId);
    return need ? need->getCapacity() : 0;
}

int NeedManager::getNeedCriticalRatio(const std::string& needId) const {
    const NeedInterface* need = findNeed(needId);
    return need ? need->getCriticalRatio() : 0;
}

bool NeedManager::isExcludeFromRefuseToPlay(const std::string& needId) const {
    const NeedInterface* need = findNeed(needId);
    return need && need->isExcludedFromRefuseToPlay();
}

int NeedManager::getNeedOnGameTimeToMaxValue(const std::string& needId) const {
    const NeedInterface* need = findNeed(needId);
    return need ? need->calculateOnGameTimeToMaxValue() : NeedInterface::kNever;
}

// The way to ask about an id that may be absent, since findNeed asserts on it.
bool NeedManager::hasNeed(const std::string& needId) const { return m_needs.count(needId) > 0; }

std::list<std::string> NeedManager::getNeedsList() const {
    std::list<std::string> ids;
    for (const auto& need : m_needs) ids.push_back(need.first);
    return ids;
}

// The mean of the raw values, whatever the capacities: 50 of 100 and 10 of 300 give 30, where the
// average in percent gives 15.
float NeedManager::getAverageNeedValue() const {
    if (m_needs.empty()) return 0.0f;
    int total = 0;
    for (const auto& need : m_needs) total += need.second->getValue();
    return static_cast<float>(total) / m_needs.size();
}

// Computes once and then repeats that answer for the next nine calls, so a change in the needs may
// show only on the tenth call after the computation.
float NeedManager::getAverageNeedValueInPercents() {
    if (m_averagePercentCountdown > 0) {
        --m_averagePercentCountdown;
        return m_averagePercent;
    }
    int values = 0;
    int capacities = 0;
    for (const auto& need : m_needs) {
        values += need.second->getValue();
        capacities += need.second->getCapacity();
    }
    // Weighted by capacity and cut to a whole percent: 110 points of 300 give 36. Without any
    // capacity the answer is 0.
    m_averagePercent = capacities > 0 ? static_cast<float>(100 * values / capacities) : 0.0f;
    // One less than the refresh count, because the present call already used one of the ten.
    m_averagePercentCountdown = kAveragePercentRefresh - 1;
    return m_averagePercent;
}

bool NeedManager::isSkipped(const NeedInterface& need, const std::set<std::string>& excluded) const {
    return excluded.count(need.getId()) > 0 || m_callbacks.getCurrentLevel() < need.getRequiredLevel();
}

std::string NeedManager::getNeedWithLowestValue(const std::set<std::string>& excluded) const {
    // Starts above 100 percent so that a completely full need can still become the lowest.
    int lowest = 101;
    for (const auto& need : m_needs) {
        if (isSkipped(*need.second, excluded)) continue;
        lowest = std::min(lowest, need.second->getValueInPercents());
        // Values do not go below 0, so no later need can beat this one; ties are found by the
        // second pass.
        if (lowest == 0) break;
    }
    std::vector<std::string> candidates;
    for (const auto& need : m_needs) {
        // Percentages of 40, 25 and 25 leave two candidates. The values are read anew here, and <=
        // still accepts a need that has fallen since the first pass.
        if (!isSkipped(*need.second, excluded) && need.second->getValueInPercents() <= lowest)
            candidates.push_back(need.first);
    }
    // Empty when no need qualified, which also keeps the remainder from being taken by zero.
    return candidates.empty() ? std::string() : candidates[lrand48() % candidates.size()];
}

bool NeedManager::refillNeed(const std::string& needId) {
    NeedInterface* need = findNeed(needId);
    return need && need->refillNeed();
}

// Offers the influence to each need in turn, because the id may belong to a sub-need that the map
// does not list. The first answer other than 0 ends the search.
int NeedManager::applyInfluenceOnNeed(const std::string& needId, int value) {
    for (auto& need : m_needs) {
        int applied = need.second->applyInfluence(needId, value);
        if (applied != 0) return applied;
    }
    return 0;
}

// Calls the influence on every need, but adds only gains to the total: answers of 10 and -5 give
// 10, though the loss was passed on as well.
template <typename Influence>
int NeedManager::sumOfPositive(Influence influence) {
    int total = 0;
    for (auto& need : m_needs) total += std::max(0, influence(*need.second));
    return total;
}

int NeedManager::createToolInfluence(const std::string& toolId, int multiplier) {
    return sumOfPositive([&](NeedInterface& need) { return need.createToolInfluence(toolId, multiplier); });
}

int NeedManager::applyToolInfluence(const std::string& toolId, int multiplier) {
    return sumOfPositive([&](NeedInterface& need) { return need.applyToolInfluence(toolId, multiplier); });
}

int NeedManager::applyToyInfluence(const std::string& toyId, const std::string& kind, int count) {
    return sumOfPositive([&](NeedInterface& need) { return need.applyToyInfluence(toyId, kind, count); });
}

void NeedManager::updateNeedsCapacities(int level) {
    for (auto& need : m_needs) need.second->updateCapacity(level);
}

bool NeedManager::isBoostConfigurable() const { return m_boost.isConfigurable(); }

int NeedManager::getBoostRVMinTime() const { return m_boost.getMinTime(); }

int NeedManager::getBoostRVPercentage(int seconds) const { return m_boost.getPercentage(seconds); }

int NeedManager::getBoostRVMinTiming() const { return m_boost.getMinTiming(); }

// The order matters: the random need is drawn first because the critical reminder depends on its
// rate, and the plot times are set before their seconds are read.
void NeedManager::applicationDidEnterBackground() {
    if (!m_needs.empty()) {
        std::string randomNeedId = chooseRandomNeed();
        scheduleFirstCriticalReminder(randomNeedId);
        scheduleFirstFullReminder();
    }
    m_callbacks.setSchedulersPlotTimes();
    schedulePlotReminder(kReadyPlotKey, kGardenReminder);
    schedulePlotReminder(kDecayPlotKey, kDecayReminder);
    // Each score now holds the value of this moment, from which the drop away is counted.
    for (auto& need : m_needs) need.second->applyInfluence(0);
}

// Needs a non-empty map, which the caller checks. The id is saved so that applyOffGameDrop can
// give the same need the full rate after the return, even in a new run of the program.
std::string NeedManager::chooseRandomNeed() {
    auto itr = m_needs.begin();
    std::advance(itr, lrand48() % m_needs.size());
    m_callbacks.saveData(kRandomNeedKey, itr->first, true);
    return itr->first;
}

void NeedManager::scheduleFirstCriticalReminder(const std::string& randomNeedId) {
    scheduleFirstReminder(
        [&randomNeedId](const NeedInterface& need) {
            // The random need is predicted at the full off-game rate and the others at half of it,
            // as dropAllNeeds will apply them.
            float factor = need.getId() == randomNeedId ? kRandomNeedFactor : kOtherNeedsFactor;
            return need.calculateOffGameTimeToCriticalValue(factor);
        },
        "Needed", kScheduledNeedKey);
}

void NeedManager::scheduleFirstFullReminder() {
    scheduleFirstReminder([](const NeedInterface& need) { return need.calculateOffGameTimeToMaxValue(); },
                          "Full", kScheduledMaxNeedKey);
}

// The reminder of the need that gets there first (of equal times the first in id order).
template <typename SecondsAway>
void NeedManager::scheduleFirstReminder(SecondsAway secondsAway, const std::string& suffix,
                                        const std::string& key) {
    const NeedInterface* first = nullptr;
    int firstSeconds = NeedInterface::kNever;
    for (const auto& need : m_needs) {
        int seconds = secondsAway(*need.second);
        // Strictly less, so a need answering kNever is not chosen, and no reminder is set when all
        // of them do.
        if (seconds < firstSeconds) {
            first = need.second.get();
            firstSeconds = seconds;
        }
    }
    if (first) scheduleNeedReminder(first->getId() + suffix, firstSeconds, key);
}

void NeedManager::scheduleNeedReminder(const std::string& reminderId, int seconds, const std::string& key) {
    // The id is remembered only when the callbacks report success, so removeReminder has nothing
    // to cancel after a refusal.
    if (m_callbacks.scheduleNotification(reminderId, std::max(0, seconds)))
        m_callbacks.saveData(key, reminderId, true);
}

void NeedManager::schedulePlotReminder(const std::string& secondsKey, const std::string& reminderId) {
    // Empty or non-numeric text reads as 0 and takes the branch below, which clears the key
    // without scheduling.
    int seconds = std::atoi(m_callbacks.getData(secondsKey).c_str());
    if (seconds < 1) {
        m_callbacks.saveData(secondsKey, "", true);
        return;
    }
    if (m_callbacks.scheduleNotification(reminderId, seconds))
        m_callbacks.saveData(reminderId, reminderId, true);
}

// Cancels the need reminders, then applies the drop they were predicting, then clears the plot
// reminders. The average is marked stale last because the drop has changed the values under it.
void NeedManager::applicationDidBecomeActive() {
    removeReminder(kScheduledNeedKey);
    removeReminder(kScheduledMaxNeedKey);
    applyOffGameDrop();
    removePlotReminder(kGardenReminder, kReadyPlotKey);
    removePlotReminder(kDecayReminder, kDecayPlotKey);
    m_averagePercentCountdown = 0;
}

void NeedManager::removeReminder(const std::string& key) {
    std::string reminderId = m_callbacks.getData(key);
    if (reminderId.empty()) return;
    m_callbacks.unscheduleNotification(reminderId);
    // Clearing the key keeps the next activation from cancelling the same reminder again.
    m_callbacks.saveData(key, "", true);
}

void NeedManager::removePlotReminder(const std::string& reminderId, const std::string& secondsKey) {
    // If no plot reminder was set, the stored seconds are left untouched too.
    if (m_callbacks.getData(reminderId).empty()) return;
    m_callbacks.unscheduleNotification(reminderId);
    m_callbacks.saveData(reminderId, "", true);
    m_callbacks.saveData(secondsKey, "", true);
}

// The need drawn when the game left drops at the full off-game rate, the others at half of
// it. A stored need that the configuration no longer has (changed by an update) draws no
// one: every need drops at half the rate, from the moment they were all saved.
void NeedManager::applyOffGameDrop() {
    std::string randomNeedId = m_callbacks.getData(kRandomNeedKey);
    // An empty id means there is no departure waiting to be settled, so no need drops.
    if (randomNeedId.empty()) return;
    if (!m_needs.empty()) dropAllNeeds(randomNeedId);
    // Clearing the draw makes the drop happen once per departure; a second activation would
    // otherwise apply it again.
    m_callbacks.saveData(kRandomNeedKey, "", true);
}

void NeedManager::dropAllNeeds(std::string randomNeedId) {
    auto itr = m_needs.find(randomNeedId);
    if (itr == m_needs.end()) {
        qxLog(kLogError, "QX", "NeedManager: stored random need %s is not configured", randomNeedId.c_str());
        itr = m_needs.begin();
        randomNeedId.clear();
    }
    boost::posix_time::ptime savedAt;
    // One need's save time stands for all, and it is read before the loop because setDroppedValue
    // writes the scores and with them their save times. Without a save time no need drops.
    if (itr->second->getSavedTime(savedAt)) {
        for (auto& need : m_needs) {
            float factor = need.first == randomNeedId ? kRandomNeedFactor : kOtherNeedsFactor;
            need.second->setDroppedValue(savedAt, factor);
        }
    }
}
