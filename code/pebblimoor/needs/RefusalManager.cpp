/*
 * Decides whether the pet refuses to enter a location, by comparing the current need percentages
 * with thresholds read per location. buildRefusals fills the table, shouldRefuseLocationChange
 * consults it and remembers the need it found, and the rewarded-video calls set or clear a
 * one-time pass. The pending location has to be set before locationRefusalRVSuccess or
 * refillRefusedNeeds, since both work on it.
 */
#include "code/pebblimoor/needs/RefusalManager.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/AssertSource.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "kzs/UserDataService.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace {
const char* const kAssertSource = "code/pebblimoor/refusalManager";
}  // namespace

RefusalManager::RefusalManager(GameCharacterCallbacks& callbacks) : m_callbacks(callbacks) {}

bool RefusalManager::buildRefusals(qxzorb::QXDictionary* locationRefusals) {
    if (!locationRefusals) {
        KZS::qx_assert(kAssertSource, __LINE__, "locationRefusalDict");
        return false;
    }
    if (locationRefusals->keys().empty()) return false;
    // A location whose entry is not a dictionary is asserted and left out, so it never refuses;
    // the build still succeeds.
    for (const std::string& location : locationRefusals->keys()) {
        auto* refusals = dynamic_cast<qxzorb::QXDictionary*>(locationRefusals->objectForKey(location));
        QX_ASSERT_IN(kAssertSource, refusals);
        if (refusals) m_refusals[location] = readThresholds(refusals);
    }
    return true;
}

RefusalManager::Thresholds RefusalManager::readThresholds(qxzorb::QXDictionary* refusals) {
    Thresholds thresholds;
    for (const std::string& needId : refusals->keys()) {
        auto* threshold = dynamic_cast<qxzorb::QXString*>(refusals->objectForKey(needId));
        // An entry that is not a string counts as threshold 0, which a need at zero percent or
        // more always meets.
        thresholds[needId] = threshold ? threshold->doubleValue() : 0.0;
    }
    return thresholds;
}

std::string RefusalManager::shouldRefuseLocationChange(const std::string& location) {
    // The visit is recorded before anything else, so a first visit neither refuses nor spends the
    // video pass.
    if (recordVisit(location)) return std::string();
    auto itr = m_refusals.find(location);
    if (itr == m_refusals.end()) return std::string();
    // The pass is spent only here, after the table lookup, so entering a location without
    // thresholds leaves it for later.
    if (m_rvFinished) {
        m_rvFinished = false;
        return std::string();
    }
    m_refusedNeed = findRefusedNeed(itr->second);
    return m_refusedNeed;
}

bool RefusalManager::recordVisit(const std::string& location) {
    KZS::UserDataService* userData = KZS::UserDataService::instance();
    const std::string key = location + GlobalConstants::UserDataKeys::LocationVisited;
    const char* visited = userData->get(key);
    // Both a missing value and a value other than Yes count as not visited.
    if (visited && std::string(visited) == GlobalConstants::StoredValues::Yes) return false;
    userData->put(key, GlobalConstants::StoredValues::Yes);
    userData->save();
    return true;
}

std::string RefusalManager::findRefusedNeed(const Thresholds& thresholds) const {
    std::string refusedNeed;
    int largestGap = 0;
    for (const auto& threshold : thresholds) {
        // The gap is in whole percent points: a threshold of 0.5 with the need at 30 gives 50 - 30
        // = 20.
        int gap =
            static_cast<int>(threshold.second * 100) - m_callbacks.getNeedValueInPercents(threshold.first);
        // Starting from 0 with a strict comparison means a need exactly at its threshold does not
        // refuse, and of equal gaps the first need id wins.
        if (gap > largestGap) {
            largestGap = gap;
            refusedNeed = threshold.first;
        }
    }
    return refusedNeed;
}

void RefusalManager::setPendingLocation(const std::string& location) { m_pendingLocation = location; }

std::string RefusalManager::locationRefusalRVSuccess() {
    m_rvFinished = true;
    return m_pendingLocation;
}

std::string RefusalManager::locationRefusalRVFail() {
    m_rvFinished = false;
    return m_refusedNeed;
}

void RefusalManager::refillRefusedNeeds() {
    auto itr = m_refusals.find(m_pendingLocation);
    if (itr == m_refusals.end()) return;
    // Refills also the needs that were above their threshold, not just the one that caused the
    // refusal.
    for (const auto& threshold : itr->second)
        m_callbacks.refillNeed(threshold.first, ConsumeImmediate, false);
}

bool RefusalManager::getRVFinished() const { return m_rvFinished; }

void RefusalManager::setRVFinished(bool finished) { m_rvFinished = finished; }
