/*
 * Computes a need's present value from a stored score and the time passed since it was saved.
 * Reads add the drift to the stored value without writing; applyInfluence writes drift and
 * influence together, which restarts the drift from now. The rate depends on the current level, on
 * sleeping mode and on whether the game is running or away. On return to the game, setDroppedValue
 * replaces the on-game drift with a drop at the off-game rate, with rules of its own for one need
 * id. After construction, build must load the rates before they mean anything.
 */
#include "code/pebblimoor/needs/Need.h"

#include <algorithm>

#include "code/pebblimoor/AssertSource.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/Clock.h"
#include "kzs/ScoreInterface.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

namespace {

const char* const kAssertSource = "code/pebblimoor/need";
const float kDefaultOffGameChangeRate = -1.0f / 21600.0f;  // a full need empties in six hours
const int kDefaultCriticalRatio = 30;
const int kDefaultMaxRatio = 100;
const int kDefaultRequiredLevel = 1;
// The one id that setDroppedValue treats differently; a need configured under another id gets the
// plain drop.
const char* const kEnergyId = "Energy";
}  // namespace

Need::Need(const std::string& id, GameCharacterCallbacks& callbacks, KZS::ScoreInterface& score,
           KZS::Clock& clock)
    : m_id(id),
      m_onGameChangeRate(0.0f),
      m_offGameChangeRate(kDefaultOffGameChangeRate),
      m_sleepChangePoints(0.0f),
      m_criticalRatio(kDefaultCriticalRatio),
      m_maxRatio(kDefaultMaxRatio),
      m_requiredLevel(kDefaultRequiredLevel),
      m_semiRefill(0),
      m_timeToSemiRefill(0),
      m_excludeRefuseToPlay(false),
      m_callbacks(callbacks),
      m_score(score),
      m_clock(clock),
      m_capacity(callbacks.getNeedCapacity(id)) {
    // The score gets the same bounds that changeSince uses, so they must be renewed whenever
    // m_capacity changes, as updateCapacity does.
    m_score.setMaxValue(m_capacity);
    m_score.setMinValue(0);
}

// Restores the configuration defaults only; the capacity and the stored score stay. The table must
// be emptied because build appends to it, and a second build would otherwise keep the old entries
// in front.
void Need::init() {
    m_onGameChangeRate = 0.0f;
    m_offGameChangeRate = kDefaultOffGameChangeRate;
    m_sleepChangePoints = 0.0f;
    m_criticalRatio = kDefaultCriticalRatio;
    m_maxRatio = kDefaultMaxRatio;
    m_requiredLevel = kDefaultRequiredLevel;
    m_semiRefill = 0;
    m_timeToSemiRefill = 0;
    m_excludeRefuseToPlay = false;
    m_sleepChangeTable.clear();
}

bool Need::build(qxzorb::QXDictionary* needDict) {
    bool ok =
        QXDictUtils::readFloatFromDictionary(needDict, m_id, "OnGameChangeRate", false, m_onGameChangeRate);
    // Each result is joined with &=, so one failed read does not stop the others and the alert
    // comes once, after all of them.
    ok &=
        QXDictUtils::readFloatFromDictionary(needDict, m_id, "OffGameChangeRate", true, m_offGameChangeRate);
    ok &= QXDictUtils::readIntFromDictionary(needDict, m_id, "CriticalRatio", true, m_criticalRatio);
    ok &= QXDictUtils::readIntFromDictionary(needDict, m_id, "MaxRatio", true, m_maxRatio);
    ok &= QXDictUtils::readIntFromDictionary(needDict, m_id, "RequiredLevel", true, m_requiredLevel);
    ok &= QXDictUtils::readIntFromDictionary(needDict, m_id, "SemiRefill", true, m_semiRefill);
    ok &= QXDictUtils::readIntFromDictionary(needDict, m_id, "TimeToSemiRefill", true, m_timeToSemiRefill);
    ok &= QXDictUtils::readBoolFromDictionary(needDict, m_id, "excludeRefuseToPlay", true,
                                              m_excludeRefuseToPlay);
    ok &= buildSleepChangePoints(needDict);
    if (!ok) {
        KZS::qx_alert_user("Needs Configuration Error", "Missing attributes for " + m_id + "\n");
        return false;
    }
    // Must follow buildSleepChangePoints, since the entry is chosen from the table it fills.
    updateOnGameSleepChangePoints(m_callbacks.getCurrentLevel());
    return true;
}

bool Need::buildSleepChangePoints(qxzorb::QXDictionary* needDict) {
    auto* entries = dynamic_cast<qxzorb::QXArray*>(needDict->objectForKey("OnGameSleepChangePoints"));
    // A missing key and a value that is not an array both end here and fail the build. An empty
    // array passes and leaves the sleep change points at 0.
    if (!entries) return false;
    for (std::size_t i = 0; i < entries->count(); ++i) {
        auto* key = dynamic_cast<qxzorb::QXDictionary*>(entries->objectAtIndex(i));
        QX_ASSERT_IN(kAssertSource, key);
        auto entry = std::make_shared<OnGameSleepChangePoints>();
        if (!key || !entry->build(key)) return false;
        m_sleepChangeTable.push_back(entry);
    }
    return true;
}

// The first entry with the largest MinLevel not above the level; the first entry when none is.
void Need::updateOnGameSleepChangePoints(int level) {
    if (m_sleepChangeTable.empty()) return;
    const OnGameSleepChangePoints* chosen = nullptr;
    for (const auto& entry : m_sleepChangeTable) {
        // With MinLevel 1, 5 and 10, level 7 picks 5. The strict comparison between entries keeps
        // the earlier one of two equals.
        if (entry->getMinLevel() <= level && (!chosen || entry->getMinLevel() > chosen->getMinLevel()))
            chosen = entry.get();
    }
    m_sleepChangePoints = (chosen ? chosen : m_sleepChangeTable.front().get())->getChangePoints();
}

std::string Need::getId() const { return m_id; }

// Below its required level a need stands still: both rates are 0 and applyInfluence does nothing.
bool Need::belowRequiredLevel() const { return m_callbacks.getCurrentLevel() < m_requiredLevel; }

// Single precision throughout: the rate per second is float(rate x capacity), then times the seconds.
float Need::changeSince(int storedValue, const boost::posix_time::ptime& saveTime,
                        float ratePerSecond) const {
    // A clock set back to before the save time counts as no time passed, so the drift never runs
    // in reverse.
    long elapsed = std::max(0L, static_cast<long>((m_clock.getLocalTime() - saveTime).total_seconds()));
    float valueChange = static_cast<float>(elapsed) * ratePerSecond;
    // Limits the change so that stored value plus change stays within the capacity: from 20 of
    // 100, a computed -35 becomes -20 and +90 becomes +80.
    float change = std::min(std::max(valueChange, static_cast<float>(-storedValue)),
                            static_cast<float>(m_capacity - storedValue));
    qxLog(kLogTrace, "QX", "Need::calcuateChangeFromLastSave %s elapsedInSecs=%ld valueChange=%f change=%f",
          m_id.c_str(), elapsed, valueChange, change);
    return change;
}

float Need::driftSinceSave(int storedValue) const {
    boost::posix_time::ptime saveTime;
    // Without a save time there is no moment to count from, so the stored value stands as it is.
    if (!m_score.getSaveTime(saveTime)) return 0.0f;
    return changeSince(storedValue, saveTime, getOnGameValueChangePerSec());
}

int Need::getValue() const {
    int stored = m_score.getValue();
    // The cast cuts towards zero: a stored 50 with a drift of -0.9 still reads 50, while
    // getFloatValue answers 49.1.
    int change = static_cast<int>(driftSinceSave(stored));
    qxLog(kLogTrace, "QX", "Need::getValue %s=%d+%d=%d", m_id.c_str(), stored, change, stored + change);
    return stored + change;
}

float Need::getFloatValue() const {
    int stored = m_score.getValue();
    return stored + driftSinceSave(stored);
}

bool Need::getSavedTime(boost::posix_time::ptime& time) const { return m_score.getSaveTime(time); }

// The level selects only the sleep entry; the capacity comes from whatever the callbacks answer at
// this moment.
void Need::updateCapacity(int level) {
    m_capacity = m_callbacks.getNeedCapacity(m_id);
    m_score.setMaxValue(m_capacity);
    updateOnGameSleepChangePoints(level);
}

int Need::getCapacity() const { return m_capacity; }

bool Need::refillNeed() {
    m_score.setValue(m_capacity);
    return true;
}

// The drift since the last save is written together with the influence, so the save time
// becomes now.
int Need::applyInfluence(int value) {
    if (belowRequiredLevel()) return 0;
    int stored = m_score.getValue();
    // Worked out before the write below, because the write moves the save time that the drift is
    // counted from.
    int drift = static_cast<int>(driftSinceSave(stored));
    int before = stored + drift;
    m_score.increaseValue(value + drift);
    qxLog(kLogTrace, "QX", "Applying influence on Need %s: %d + %d = %d", m_id.c_str(), before, value,
          std::min(std::max(before + value, 0), m_capacity));
    // A positive influence counts only as far as there was room: +30 on 80 of 100 answers 20.
    return value < 0 ? value : std::min(value, m_capacity - before);
}

int Need::applyInfluence(const std::string& needId, int value) {
    return needId == m_id ? applyInfluence(value) : 0;
}

// Announces the influence through the callbacks and leaves the score alone; applyToolInfluence is
// the call that changes it.
int Need::createToolInfluence(const std::string& toolId, int multiplier) {
    int value = m_callbacks.getToolInfluenceOnNeed(toolId, m_id, multiplier);
    m_callbacks.createInfluence({{m_id, value}});
    return value;
}

int Need::applyToolInfluence(const std::string& toolId, int multiplier) {
    int value = m_callbacks.getToolInfluenceOnNeed(toolId, m_id, multiplier);
    qxLog(kLogTrace, "QX", "Applying Tool %s on Need %s: influence=%d", toolId.c_str(), m_id.c_str(), value);
    return applyInfluence(value);
}

int Need::applyToyInfluence(const std::string& toyId, const std::string& kind, int count) {
    return applyInfluence(m_callbacks.getToyInfluenceOnNeed(toyId, m_id, kind, count));
}

void Need::setDroppedValue(const boost::posix_time::ptime& from, float factor) {
    int stored = m_score.getValue();
    // The stored value is taken as the value held at that time, so the on-game drift must have
    // been written before. NeedManager does this with applyInfluence(0) when the game leaves.
    int change = static_cast<int>(changeSince(stored, from, getOffGameValueChangePerSec(factor)));
    int dropped = stored + change;
    if (m_id != kEnergyId) {
        m_score.setValue(dropped);
        return;
    }
    // Asleep, energy only rises while away.
    if (m_callbacks.isInSleepingMode()) {
        // A fall, or a rise of less than one whole point, causes no write and the score keeps its
        // stored value.
        if (change >= 1) m_score.setValue(dropped);
        return;
    }
    long secondsAway = (m_clock.getLocalTime() - from).total_seconds();
    m_score.setValue(awakeDroppedEnergy(stored, dropped, secondsAway));
}

// Awake, energy keeps at least its semi-refill level while away, and an energy below that
// level is lifted to it after a long enough time away.
int Need::awakeDroppedEnergy(int storedValue, int dropped, long secondsAway) const {
    // The semi-refill is a percentage of the capacity: 40 with a capacity of 200 gives a level of
    // 80.
    int semiRefillLevel = m_semiRefill * m_capacity / 100;
    // With a level of 80, energy falling from 120 to 50 is held at 80, while a fall to 100 stays
    // 100.
    if (storedValue > semiRefillLevel) return std::max(dropped, semiRefillLevel);
    if (m_semiRefill >= 1 && m_timeToSemiRefill >= 1 && 60 * secondsAway >= m_timeToSemiRefill)
        return semiRefillLevel;
    return dropped;
}

float Need::getOnGameValueChangePerSec() const {
    if (belowRequiredLevel()) return 0.0f;
    // The sleep points are already points per second, so they are not multiplied by the capacity
    // as the rate below is.
    if (m_callbacks.isInSleepingMode()) return m_sleepChangePoints;
    return m_onGameChangeRate * m_capacity;
}

float Need::getOffGameValueChangePerSec(float factor) const {
    if (belowRequiredLevel()) return 0.0f;
    // Away and asleep, the factor has no effect on the sleep points. When they are 0 the ordinary
    // off-game rate applies, whereas in game a 0 keeps the sleeping need still.
    if (m_callbacks.isInSleepingMode() && m_sleepChangePoints != 0.0f) return m_sleepChangePoints;
    // At the default rate, capacity 100 and factor 0.5 lose 50 points in six hours.
    return m_offGameChangeRate * factor * m_capacity;
}

int Need::getCriticalRatio() const { return m_criticalRatio; }

int Need::getMaxRatio() const { return m_maxRatio; }

int Need::getRequiredLevel() const { return m_requiredLevel; }

bool Need::isExcludedFromRefuseToPlay() const { return m_excludeRefuseToPlay; }
