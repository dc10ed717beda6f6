/*
 * Fills mission slots from a shuffled pool and keeps their state as text entries in the
 * character's user data. createMission empties a slot, looks for a mission with an unused phase
 * whose scene is free, and otherwise falls back on phases used before. Besides the slot's own
 * entries, saveMissionData writes marks for the mission, its scene and its phase, and the
 * duplicate checks only look for these marks. deleteMission lifts the first two but leaves the
 * phase mark, which is how used phases are remembered. Purchase missions also depend on a cached
 * count of tools.
 */
#include "code/pebblimoor/missions/DailyMission.h"

#include <algorithm>

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "code/pebblimoor/missions/RandomShuffle.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

using ConfigurationSection::kOptionalKey;

namespace {
const char* const kPurchaseType = "Purchase";
const char* const kFirstSlot = "mission1";
const char* const kAwardCollectedKey = "dailyMissionCollected";
// The user-data flag: false for placing and clearing a slot, true for the setters.
const bool kPlacementFlag = false;
const bool kSetterFlag = true;

// These marks are found by mission or scene, not by slot: the first holds the slot a mission
// occupies, the second the mission that occupies a scene.
std::string identifierKey(const std::string& missionId) { return "missionIdentifier" + missionId; }
std::string sceneKey(const std::string& scene) { return "missionScene" + scene; }
// Joins id and phase number, so mission "feed" in phase 2 is marked under "missionfeed2".
std::string phaseMarkKey(const std::string& missionId, int phase) {
    return "mission" + missionId + std::to_string(phase);
}
}  // namespace

DailyMission::DailyMission(GameCharacterCallbacks& callbacks)
    : MissionStack(callbacks),
      m_tabSwitchDelay(0.15f),
      m_tabEndDelay(3.0f),
      m_numberOfMissionSkips(0),
      m_freshChoice(true) {}

bool DailyMission::build(qxzorb::QXDictionary* section) {
    const bool result = MissionStack::build(section);
    // At this level "MissionQuantity" is the number of skips; inside each entry of
    // "NumberOfMissionsPerLevel" the same key is the number of missions.
    QXDictUtils::readIntFromDictionary(section, "DailyMission", "MissionQuantity", kOptionalKey,
                                       m_numberOfMissionSkips);
    // Emptied first: a rebuild, as on a restart, would otherwise append a second list.
    m_missionsPerLevel.clear();
    auto* perLevel = dynamic_cast<qxzorb::QXArray*>(section->objectForKey("NumberOfMissionsPerLevel"));
    // Without the list the base result stands, the delays keep their values and the pool is not
    // shuffled here.
    if (!perLevel) return result;
    QXDictUtils::readFloatFromDictionary(section, "Periods", "tabSwitchDelay", kOptionalKey,
                                         m_tabSwitchDelay);
    QXDictUtils::readFloatFromDictionary(section, "Periods", "tabEndDelay", kOptionalKey, m_tabEndDelay);
    // An entry without a quantity, or one that is no dictionary, repeats the one before it
    // (0 for the first), so the later levels keep their places.
    int quantity = 0;
    // Quantities 2, none, 4 are stored as 2, 2, 4.
    for (std::size_t i = 0; i < perLevel->count(); ++i) {
        auto* entry = dynamic_cast<qxzorb::QXDictionary*>(perLevel->objectAtIndex(i));
        if (entry)
            QXDictUtils::readIntFromDictionary(entry, "NumberOfMissionsPerLevel", "MissionQuantity",
                                               kOptionalKey, quantity);
        else
            KZS::qx_assert(__FILE__, __LINE__, "key");
        m_missionsPerLevel.push_back(quantity);
    }
    shuffleMissions();
    return result;
}

int DailyMission::getNumberOfMissionPerLevel() {
    if (m_missionsPerLevel.empty()) return 0;
    const std::size_t last = m_missionsPerLevel.size() - 1;
    // Both ends are clamped: with the list 2, 2, 4, level 7 uses the last entry and gives 4, and a
    // negative level uses the first.
    const int level = std::max(currentLevel(), 0);
    return m_missionsPerLevel[std::min(static_cast<std::size_t>(level), last)];
}

void DailyMission::shuffleMissions() {
    shuffleMissionsWithoutPriority();
    // Priority missions go to the front, where chooseRandomMission looks first. The partition is
    // stable, so each group keeps the random order it was just given.
    std::stable_partition(m_pool.begin(), m_pool.end(),
                          [](const std::shared_ptr<Mission>& mission) { return mission->getPriorityFlag(); });
}

void DailyMission::shuffleMissionsWithoutPriority() { RandomShuffle::shuffle(m_pool.begin(), m_pool.end()); }

std::vector<std::shared_ptr<Mission>> DailyMission::getPriorityMissions() const {
    std::vector<std::shared_ptr<Mission>> priority;
    std::copy_if(m_pool.begin(), m_pool.end(), std::back_inserter(priority),
                 [](const std::shared_ptr<Mission>& mission) { return mission->getPriorityFlag(); });
    return priority;
}

void DailyMission::createMission(const std::string& slot, bool create) {
    if (!create) return;
    // Emptied before choosing, so the marks of the slot's old mission no longer block that mission
    // or its scene.
    deleteMission(slot);
    std::string missionId = chooseMission(slot);
    if (!missionId.empty()) {
        saveMissionData(slot, missionId, false);
        m_freshChoice = true;
        return;
    }
    // The pool is reshuffled for the first slot, or when the last search for an unused mission
    // succeeded. Further slots that fall back in the same round keep this order. Priority missions
    // are not moved to the front here.
    if (m_freshChoice || slot == kFirstSlot) {
        shuffleMissionsWithoutPriority();
        m_freshChoice = false;
    }
    missionId = createMissionFromHistory(slot);
    // With no candidate at all, the slot stays as deleteMission left it: empty.
    if (!missionId.empty()) saveMissionData(slot, missionId, true);
}

std::string DailyMission::chooseMission(const std::string& slot) {
    const std::string missionId = chooseRandomMission(slot);
    if (!missionId.empty()) putData(slot + "Id", missionId);
    return missionId;
}

// The randomness comes from the earlier shuffle; this takes the first mission in pool order that
// is not a duplicate.
std::string DailyMission::chooseRandomMission(const std::string&) {
    for (const auto& mission : m_pool)
        if (!isDuplicated(mission->getId())) return mission->getId();
    return std::string();
}

// Repeats are allowed here, so phase marks do not exclude a mission. The scene must still be free,
// which also keeps out a mission that another slot holds, as its scene is marked.
std::string DailyMission::createMissionFromHistory(const std::string&) {
    for (const auto& mission : m_pool)
        if (!isDuplicateScene(mission->getScene()) && hasPhase(mission->getId())) return mission->getId();
    return std::string();
}

void DailyMission::saveMissionData(const std::string& slot, const std::string& missionId, bool fromHistory) {
    // Written first because findMission below looks the mission up through the slot's id.
    putData(slot + "Id", missionId);
    // Has to be picked before the phase mark is written below: getPhase passes over marked phases
    // and would otherwise skip the very one being placed.
    const int phase = fromHistory ? getPhaseHistory(missionId) : getPhase(missionId);
    auto mission = findMission(slot);
    const std::string scene = mission ? mission->getScene() : std::string();
    putData(identifierKey(missionId), slot);
    putData(sceneKey(scene), missionId);
    putData(slot + "Scene", scene);
    // deleteMission leaves this mark in place, so the phase does not count as unused when the slot
    // is filled again.
    putData(phaseMarkKey(missionId, phase), missionId);
    putData(slot + "Phase", numberText(phase));
    putData(slot + "Count", "0");
}

// The mission's identifier and scene entries go only with a mission in the slot: an empty
// slot's blank scene would otherwise free the scene of another slot's sceneless mission.
void DailyMission::deleteMission(const std::string& slot) {
    removeData(slot + "ProgressCount");
    removeData(slot + "CompletitionPerform");
    const std::string missionId = getMissionId(slot);
    if (!missionId.empty()) {
        removeData(identifierKey(missionId));
        // The scene name comes from the slot's own entry, so this has to happen before "Scene" is
        // removed below.
        removeData(sceneKey(m_callbacks.getData(slot + "Scene")));
    }
    removeData(slot + "Id");
    removeData(slot + "Phase");
    removeData(slot + "Count");
    removeData(slot + "Scene");
}

std::shared_ptr<Mission> DailyMission::findMission(const std::string& slot) const {
    return findMissionById(getMissionId(slot));
}

// Picks for a new mission: phases in their given order, without those already marked.
int DailyMission::getPhase(const std::string& missionId) {
    return firstFeasiblePhase(missionId, false, true);
}

// Picks for a repeat: phases in shuffled order, marked ones included.
int DailyMission::getPhaseHistory(const std::string& missionId) {
    return firstFeasiblePhase(missionId, true, false);
}

// Returns the id of the first phase in range for the current level that passes the checks, or -1
// for an unknown mission or when none passes. With phases 0, 1 and 2, where 0 is marked and 1 asks
// for too many tools, getPhase gives 2.
int DailyMission::firstFeasiblePhase(const std::string& missionId, bool shuffled, bool unusedOnly) {
    auto mission = findMissionById(missionId);
    if (!mission) return -1;
    for (const auto& [phase, phaseId] : mission->findPhasesInRange(currentLevel(), shuffled)) {
        if (!isFeasible(*mission, *phase)) continue;
        if (unusedOnly && isDuplicatedPhase(missionId, phaseId)) continue;
        return phaseId;
    }
    return -1;
}

bool DailyMission::hasPhase(const std::string& missionId) {
    return getPhase(missionId) != -1 || getPhaseHistory(missionId) != -1;
}

int DailyMission::choosePhase(const std::string& missionId) { return getPhase(missionId); }

// A mission counts as taken if it sits in a slot, if its scene is occupied, or if no unused
// feasible phase is left. An id the pool does not know has phase -1 and so counts as taken too.
bool DailyMission::isDuplicated(const std::string& missionId) {
    if (!m_callbacks.getData(identifierKey(missionId)).empty()) return true;
    auto mission = findMissionById(missionId);
    if (mission && isDuplicateScene(mission->getScene())) return true;
    const int phase = getPhase(missionId);
    return phase == -1 || isDuplicatedPhase(missionId, phase);
}

bool DailyMission::isDuplicateScene(const std::string& scene) const {
    return !m_callbacks.getData(sceneKey(scene)).empty();
}

bool DailyMission::isDuplicatedPhase(const std::string& missionId, int phase) const {
    return !m_callbacks.getData(phaseMarkKey(missionId, phase)).empty();
}

// Only purchase missions can be infeasible: a phase that asks for 3 purchases is passed over while
// 2 tools are available, and accepted from 3 on.
bool DailyMission::isFeasible(const Mission& mission, const MissionPhases& phase) {
    return mission.getType() != kPurchaseType ||
           phase.getCounter() <= getNumberOfToolsForPurchase(mission.getCategory(), mission.getScene());
}

// Asked for again for each phase tested, so the count is cached per category and scene. It stays
// fixed until clearCache, which has to run before a changed number of tools is noticed.
int DailyMission::getNumberOfToolsForPurchase(const std::string& category, const std::string& scene) {
    const auto key = std::make_pair(category, scene);
    auto cached = m_purchaseCache.find(key);
    if (cached != m_purchaseCache.end()) return cached->second;
    const int count = m_callbacks.getNumberOfToolsForPurchase(category, scene);
    m_purchaseCache.emplace(key, count);
    return count;
}

void DailyMission::clearCache() { m_purchaseCache.clear(); }

int DailyMission::getMissionProgressCounter(const std::string& slot) const {
    return readNumber(m_callbacks.getData(slot + "ProgressCount"));
}

void DailyMission::setMissionProgressCounter(const std::string& slot, int count) {
    m_callbacks.saveData(slot + "ProgressCount", numberText(count), kSetterFlag);
}

// Set and cleared by the setter; a stored "0" reads as not performed, not as a set flag.
bool DailyMission::isMissionCompletitionPerformed(const std::string& slot) const {
    return readNumber(m_callbacks.getData(slot + "CompletitionPerform")) != 0;
}

void DailyMission::setMissionCompletitionPerformed(const std::string& slot, bool performed) {
    m_callbacks.saveData(slot + "CompletitionPerform", performed ? "1" : "0", kSetterFlag);
}

void DailyMission::setDailyMissionAwardCollected(bool collected) {
    m_callbacks.saveData(kAwardCollectedKey, collected ? "1" : "0", kSetterFlag);
}

// Never stored counts as collected: no award is owed before the first daily missions.
bool DailyMission::isDailyMissionAwardCollected() const {
    const std::string stored = m_callbacks.getData(kAwardCollectedKey);
    return stored.empty() || readNumber(stored) != 0;
}

float DailyMission::getTabSwitchDelay() const { return m_tabSwitchDelay; }

float DailyMission::getTabEndDelay() const { return m_tabEndDelay; }

float DailyMission::getNumberOfMissionSkips() const { return static_cast<float>(m_numberOfMissionSkips); }

// Slot placement and clearing go through this and removeData, so both carry the same flag; the
// public setters call saveData directly with the other one.
void DailyMission::putData(const std::string& key, const std::string& value) const {
    m_callbacks.saveData(key, value, kPlacementFlag);
}

void DailyMission::removeData(const std::string& key) const { m_callbacks.removeData(key, kPlacementFlag); }
