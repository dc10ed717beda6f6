/*
 * Presents several sub-needs to callers as one need by passing calls on to them and adding up
 * their answers. Neither a value nor a save time is kept here: reads go through sum, and writes
 * end in the sub-needs. The sub-needs must arrive already built, since build reads just this
 * need's two ratios. A plain influence is split by capacity, whereas tool and toy influences are
 * looked up by each sub-need for itself.
 */
#include "code/pebblimoor/needs/CompoundNeed.h"

#include <algorithm>
#include <list>
#include <utility>

#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"

namespace {
const int kDefaultCriticalRatio = 30;
const int kDefaultMaxRatio = 100;
}  // namespace

CompoundNeed::CompoundNeed(const std::string& id, GameCharacterCallbacks& callbacks, const SubNeeds& subNeeds)
    : m_id(id),
      m_criticalRatio(kDefaultCriticalRatio),
      m_maxRatio(kDefaultMaxRatio),
      m_callbacks(callbacks),
      m_subNeeds(subNeeds) {}

// Starts from zero, so a compound need without sub-needs answers 0 for its value, capacity and
// rates.
template <typename Result, typename Part>
Result CompoundNeed::sum(Part part) const {
    Result total = 0;
    for (const auto& subNeed : m_subNeeds) total += part(*subNeed.second);
    return total;
}

// Resets the sub-needs too, which drops their configured rates; they then need a build of their
// own, because build below does not reach them.
void CompoundNeed::init() {
    m_criticalRatio = kDefaultCriticalRatio;
    m_maxRatio = kDefaultMaxRatio;
    for (auto& subNeed : m_subNeeds) subNeed.second->init();
}

bool CompoundNeed::build(qxzorb::QXDictionary* needDict) {
    bool ok = QXDictUtils::readIntFromDictionary(needDict, m_id, "CriticalRatio", true, m_criticalRatio);
    // Joined with &= rather than &&, so this read runs even after the first one failed.
    ok &= QXDictUtils::readIntFromDictionary(needDict, m_id, "MaxRatio", true, m_maxRatio);
    if (!ok) KZS::qx_alert_user("Needs Configuration Error", "Missing attributes for " + m_id + "\n");
    return ok;
}

std::string CompoundNeed::getId() const { return m_id; }

// Whole-point reads are added, so drifts of -0.6 in two plain sub-needs leave this sum unchanged
// while getFloatValue falls by 1.2.
int CompoundNeed::getValue() const {
    return sum<int>([](const NeedInterface& need) { return need.getValue(); });
}

float CompoundNeed::getFloatValue() const {
    return sum<float>([](const NeedInterface& need) { return need.getFloatValue(); });
}

// The first sub-need in id order speaks for the whole; without sub-needs the answer is false and
// time is left as it was.
bool CompoundNeed::getSavedTime(boost::posix_time::ptime& time) const {
    return !m_subNeeds.empty() && m_subNeeds.begin()->second->getSavedTime(time);
}

void CompoundNeed::updateCapacity(int level) {
    for (auto& subNeed : m_subNeeds) subNeed.second->updateCapacity(level);
}

int CompoundNeed::getCapacity() const {
    return sum<int>([](const NeedInterface& need) { return need.getCapacity(); });
}

bool CompoundNeed::refillNeed() {
    for (auto& subNeed : m_subNeeds) subNeed.second->refillNeed();
    return true;
}

// Each sub-need takes its share by capacity; without capacity there is nothing to share.
int CompoundNeed::applyInfluence(int value) {
    int capacity = getCapacity();
    if (capacity <= 0) return 0;
    int applied = 0;
    // Multiplying before dividing matters in integers: 30 over capacities 200 and 100 gives 30 *
    // 200 / 300 = 20 and 10, whereas 200 / 300 alone would be 0.
    for (auto& subNeed : m_subNeeds)
        applied += subNeed.second->applyInfluence(value * subNeed.second->getCapacity() / capacity);
    return applied;
}

// Only sub-needs are addressed by id; the compound need's own id reaches nothing.
int CompoundNeed::applyInfluence(const std::string& needId, int value) {
    for (auto& subNeed : m_subNeeds) {
        int applied = subNeed.second->applyInfluence(needId, value);
        // A 0 means either another id or nothing applied, so the search goes on until a sub-need
        // reports a change.
        if (applied != 0) return applied;
    }
    return 0;
}

// Changes no need. The influences are gathered first so that the callbacks get one list for the
// whole compound need instead of one call per sub-need.
int CompoundNeed::createToolInfluence(const std::string& toolId, int multiplier) {
    std::list<std::pair<std::string, int>> influencees;
    int total = 0;
    for (const auto& subNeed : m_subNeeds) {
        int value = m_callbacks.getToolInfluenceOnNeed(toolId, subNeed.first, multiplier);
        influencees.emplace_back(subNeed.first, value);
        total += value;
    }
    m_callbacks.createInfluence(influencees);
    return total;
}

int CompoundNeed::applyToolInfluence(const std::string& toolId, int multiplier) {
    int applied = 0;
    for (auto& subNeed : m_subNeeds) applied += subNeed.second->applyToolInfluence(toolId, multiplier);
    return applied;
}

int CompoundNeed::applyToyInfluence(const std::string& toyId, const std::string& kind, int count) {
    int applied = 0;
    for (auto& subNeed : m_subNeeds) applied += subNeed.second->applyToyInfluence(toyId, kind, count);
    return applied;
}

void CompoundNeed::setDroppedValue(const boost::posix_time::ptime& from, float factor) {
    for (auto& subNeed : m_subNeeds) subNeed.second->setDroppedValue(from, factor);
}

float CompoundNeed::getOnGameValueChangePerSec() const {
    return sum<float>([](const NeedInterface& need) { return need.getOnGameValueChangePerSec(); });
}

float CompoundNeed::getOffGameValueChangePerSec(float factor) const {
    return sum<float>(
        [factor](const NeedInterface& need) { return need.getOffGameValueChangePerSec(factor); });
}

int CompoundNeed::getCriticalRatio() const { return m_criticalRatio; }

int CompoundNeed::getMaxRatio() const { return m_maxRatio; }

// The most demanding sub-need decides: required levels 1 and 4 give 4, and no sub-needs give 0.
int CompoundNeed::getRequiredLevel() const {
    int required = 0;
    for (const auto& subNeed : m_subNeeds) required = std::max(required, subNeed.second->getRequiredLevel());
    return required;
}

bool CompoundNeed::isExcludedFromRefuseToPlay() const { return false; }
