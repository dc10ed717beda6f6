/*
 * Reads timings and wants from one dictionary and chooses from them what the baby asks for. build
 * sorts the wants into the first want of each need, the alternatives of needs with several wants,
 * and wants without a need, which are drawn by weight. selectBabyWants checks the need wants
 * against the current need values before it draws. Period calls go to the timing that
 * updateTimingIndex picked for the level, so it has to run again after a level change. build adds
 * to what is already loaded, so init comes before a rebuild.
 */
#include "code/pebblimoor/idle/BabyWantsManager.h"

#include <cstdlib>

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "code/pebblimoor/idle/NeedBabyWants.h"
#include "code/pebblimoor/idle/Timing.h"
#include "code/pebblimoor/idle/WeightBabyWants.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

using ConfigurationSection::kOptionalKey;

namespace {
const char* const kAlertTitle = "Baby Wants Configuration Error";
}

BabyWantsManager::BabyWantsManager(GameCharacterCallbacks& callbacks)
    : m_currentTiming(0), m_callbacks(callbacks) {}

void BabyWantsManager::init() {
    m_timings.clear();
    m_currentTiming = 0;
    m_needBabyWants.clear();
    m_alternativeWants.clear();
    m_weightBabyWants.clear();
}

bool BabyWantsManager::build(qxzorb::QXDictionary* babyWants) {
    // Both halves run before either result is tested, so a failure in the timings does not keep
    // the wants from being read.
    const bool timingsBuilt = buildTimings(babyWants);
    const bool wantsBuilt = buildWants(babyWants);
    if (timingsBuilt && wantsBuilt) return true;
    KZS::qx_alert_user(kAlertTitle, "Error reading or missing keys for Timing\n");
    return false;
}

bool BabyWantsManager::buildTimings(qxzorb::QXDictionary* babyWants) {
    auto* timings = dynamic_cast<qxzorb::QXArray*>(babyWants->objectForKey("Timings"));
    if (!timings) return false;
    for (std::size_t i = 0; i < timings->count(); ++i) {
        auto* timingDict = dynamic_cast<qxzorb::QXDictionary*>(timings->objectAtIndex(i));
        QX_ASSERT(timingDict);
        // An element that is not a dictionary is passed over, whereas a timing that fails to build
        // ends the whole read.
        if (!timingDict) continue;
        auto timing = std::make_shared<Timing>();
        if (!timing->build(timingDict)) return false;
        m_timings.push_back(timing);
    }
    // Runs after the loop because the choice compares the minimum levels of all timings.
    updateTimingIndex();
    return true;
}

bool BabyWantsManager::buildWants(qxzorb::QXDictionary* babyWants) {
    auto* wants = dynamic_cast<qxzorb::QXDictionary*>(babyWants->objectForKey("Wants"));
    if (!wants) return false;
    for (const std::string& wantId : wants->keys()) {
        qxzorb::QXDictionary* wantDict = ConfigurationSection::entry(wants, wantId, kAlertTitle, "want");
        // Stops at the first bad want; those registered before it remain.
        if (!wantDict || !buildWant(wantDict, wantId)) return false;
    }
    return true;
}

bool BabyWantsManager::buildWant(qxzorb::QXDictionary* wantDict, const std::string& wantId) {
    std::string needId;
    QXDictUtils::readStringFromDictionary(wantDict, "dummyForBabyWantsFactory", "NeedId", kOptionalKey,
                                          needId);
    // The presence of a NeedId decides the kind of want: without one it competes by weight, with
    // one it depends on the value of that need.
    if (needId.empty()) {
        auto want = std::make_shared<WeightBabyWants>(wantId);
        if (!want->build(wantDict)) return false;
        m_weightBabyWants[wantId] = want;
        return true;
    }
    auto want = std::make_shared<NeedBabyWants>(wantId);
    if (!want->build(wantDict)) return false;
    // Registered only after a successful build, so a want that failed never reaches the maps.
    registerNeedWant(want);
    return true;
}

// The first want of a need stays its want; a second one opens the alternatives with itself
// ahead of the first, and later ones follow.
void BabyWantsManager::registerNeedWant(const NeedWant& want) {
    // Wants A, B and C of one need, read in that order, leave A in m_needBabyWants and B, A, C as
    // the alternatives. A need with a single want gets no alternatives entry, which is what
    // hasAlternativeWant tests.
    const std::string& needId = want->getNeedId();
    auto first = m_needBabyWants.find(needId);
    if (first == m_needBabyWants.end()) {
        m_needBabyWants[needId] = want;
        return;
    }
    auto alternatives = m_alternativeWants.find(needId);
    if (alternatives == m_alternativeWants.end())
        m_alternativeWants[needId] = {want, first->second};
    else
        alternatives->second.push_back(want);
}

// Picks the timing with the highest minimum level that the current level has reached, whatever the
// order of the list. With minimum levels 1, 5 and 10, level 7 gets the one for 5. Of equal minimum
// levels the first listed wins, and when none is reached the index stays as it was.
void BabyWantsManager::updateTimingIndex() {
    const int level = m_callbacks.getCurrentLevel();
    const Timing* chosen = nullptr;
    for (std::size_t i = 0; i < m_timings.size(); ++i) {
        const int minLevel = m_timings[i]->getMinLevel();
        if (minLevel <= level && (!chosen || minLevel > chosen->getMinLevel())) {
            chosen = m_timings[i].get();
            m_currentTiming = i;
        }
    }
}

void BabyWantsManager::onLevelCompletion() { updateTimingIndex(); }

// The bounds check covers an empty list, where index 0 points at nothing. The period methods rely
// on the null to fall back to false, zero or no action.
Timing* BabyWantsManager::currentTiming() const {
    return m_currentTiming < m_timings.size() ? m_timings[m_currentTiming].get() : nullptr;
}

float BabyWantsManager::getPeriod(const std::string& periodId) const {
    const Timing* timing = currentTiming();
    // Only this getter asserts without a timing, so callers that are unsure ask doesPeriodExists
    // first.
    QX_ASSERT(timing);
    return timing ? timing->getPeriod(periodId) : 0.0f;
}

bool BabyWantsManager::doesPeriodExists(const std::string& periodId) const {
    const Timing* timing = currentTiming();
    return timing && timing->doesPeriodExists(periodId);
}

bool BabyWantsManager::isIntense(const std::string& periodId) const {
    const Timing* timing = currentTiming();
    return timing && timing->isIntense(periodId);
}

int BabyWantsManager::getIntensityPercentage(const std::string& periodId) const {
    const Timing* timing = currentTiming();
    return timing ? timing->getIntensityPercentage(periodId) : 0;
}

void BabyWantsManager::increaseIntensity(const std::string& periodId) {
    if (Timing* timing = currentTiming()) timing->increaseIntensity(periodId);
}

void BabyWantsManager::resetIntensity(const std::string& periodId) {
    if (Timing* timing = currentTiming()) timing->resetIntensity(periodId);
}

bool BabyWantsManager::isWantForced() const {
    const Timing* timing = currentTiming();
    return timing && timing->isWantForced();
}

// Sees only the first want registered for a need. The limits and id given out for a need are
// therefore that want's, even when alternatives have others.
const NeedBabyWants* BabyWantsManager::findNeedWant(const std::string& needId) const {
    auto itr = m_needBabyWants.find(needId);
    QX_ASSERT(itr != m_needBabyWants.end());
    return itr == m_needBabyWants.end() ? nullptr : itr->second.get();
}

int BabyWantsManager::getLowerNeedLimit(const std::string& needId) const {
    const NeedBabyWants* want = findNeedWant(needId);
    return want ? want->getLowerNeedLimit() : 0;
}

int BabyWantsManager::getUpperNeedLimit(const std::string& needId) const {
    const NeedBabyWants* want = findNeedWant(needId);
    return want ? want->getUpperNeedLimit() : 0;
}

std::string BabyWantsManager::getNeedBabyWants(const std::string& needId) const {
    const NeedBabyWants* want = findNeedWant(needId);
    return want ? want->getId() : "";
}

bool BabyWantsManager::isBabyWantsExpired(const std::string& wantId, int level) const {
    auto itr = m_weightBabyWants.find(wantId);
    return itr == m_weightBabyWants.end() || itr->second->isExpired(level);
}

bool BabyWantsManager::doesWeightBabyWantsExits(const std::string& wantId) const {
    return m_weightBabyWants.count(wantId) > 0;
}

std::string BabyWantsManager::selectBabyWants(const std::set<std::string>& excluded) const {
    std::string want = selectNeedWant(excluded);
    // The weighted draw happens only when no need want qualifies, so no weight, however large, can
    // outrank a pressing need.
    return want.empty() ? selectWeightWant(excluded) : want;
}

// The lowest priority number wins; of equal priorities the lower need.
std::string BabyWantsManager::selectNeedWant(const std::set<std::string>& excluded) const {
    const NeedBabyWants* kept = nullptr;
    int keptPercent = 0;
    for (const auto& entry : m_needBabyWants) {
        const NeedBabyWants& want = *entry.second;
        if (excluded.count(want.getId())) continue;
        const int percent = m_callbacks.getNeedValueInPercents(want.getNeedId());
        // A need exactly at its lower limit still counts: with a limit of 30, 30 percent qualifies
        // and 31 does not.
        if (percent > want.getLowerNeedLimit()) continue;
        // With two wants of priority 1 whose needs stand at 20 and 12 percent, the one at 12 is
        // kept. If the percentages match too, the earlier need id in map order stays.
        if (!kept || want.getPriority() < kept->getPriority() ||
            (want.getPriority() == kept->getPriority() && percent < keptPercent)) {
            kept = &want;
            keptPercent = percent;
        }
    }
    return kept ? kept->getId() : "";
}

// Draws one id with a chance proportional to its weight. Candidates are the wants drawable at the
// current level and, when the timing forces a want, the need wants as well.
std::string BabyWantsManager::selectWeightWant(const std::set<std::string>& excluded) const {
    const int level = m_callbacks.getCurrentLevel();
    std::map<std::string, int> weights;
    long total = 0;
    for (const auto& entry : m_weightBabyWants) {
        if (excluded.count(entry.first) || !entry.second->isDrawable(level)) continue;
        weights.emplace(entry.first, entry.second->getWeight());
        total += entry.second->getWeight();
    }
    // Need wants join with weight 1 each and without a look at their limits, so a forced timing
    // can produce a want even when no need is low.
    if (isWantForced()) {
        for (const auto& entry : m_needBabyWants) {
            if (excluded.count(entry.second->getId())) continue;
            weights.emplace(entry.second->getId(), 1);
            total += 1;
        }
    }
    // Also keeps the remainder below from dividing by zero.
    if (total < 1 || weights.empty()) return "";
    const long r = lrand48() % total;
    long runningSum = 0;
    // Walks the running sum until it passes r. With weights A 3 and B 1 the total is 4: r of 0, 1
    // or 2 gives A, and 3 gives B.
    for (const auto& entry : weights) {
        runningSum += entry.second;
        if (r < runningSum) return entry.first;
    }
    return "";
}

bool BabyWantsManager::hasAlternativeWant(const std::string& needId) const {
    return m_alternativeWants.count(needId) > 0;
}

// Offers a replacement for the want being shown. Unlike selectBabyWants it takes no excluded set
// and leaves out only currentWant.
std::string BabyWantsManager::selectAlternativeWant(const std::string& currentWant,
                                                    const std::string& needId) const {
    auto alternatives = m_alternativeWants.find(needId);
    if (alternatives == m_alternativeWants.end()) return "";
    // The need is measured against the upper limit of its first want, whichever alternative is
    // chosen later. A value equal to the limit still allows one.
    if (m_callbacks.getNeedValueInPercents(needId) > getUpperNeedLimit(needId)) return "";
    const NeedBabyWants* best = nullptr;
    for (const NeedWant& want : alternatives->second) {
        // The strict comparison keeps the earlier of equal priorities. For the list B, A, C with
        // equal priorities, A replaces B, and B replaces either of the others.
        if (want->getId() != currentWant && (!best || want->getPriority() < best->getPriority()))
            best = want.get();
    }
    return best ? best->getId() : "";
}
