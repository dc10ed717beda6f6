/*
 * Fills named slots with missions from a configured pool and answers questions about the mission
 * in a slot. The pool lives in memory and must be built first; a slot's mission id, phase and
 * progress live in user data under the slot's name with Id, Phase or Count added. How often a
 * mission was given out is stored under the mission's own id. createMission() empties the slot,
 * chooses a mission and a phase, then writes these values. The getters go from the slot name to
 * the stored id, then to the mission and, for amounts, to its phase.
 */
#include "code/pebblimoor/missions/MissionStack.h"

#include <algorithm>
#include <cstdlib>

#include "app/utils/cUtilities.h"
#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"
#include "nodes/HelperUtils.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

using ConfigurationSection::kOptionalKey;

namespace {
const char* const kHistoryKey = "missionHistory";
// The slots the duplicate test and the history know.
const char* const kKnownSlots[] = {"mission1", "mission2", "mission3"};
// A mission in a history this long is not chosen again unless nothing else qualifies.
const std::size_t kHistoryLength = 6;
const bool kFlag = true;

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

MissionStack::MissionStack(GameCharacterCallbacks& callbacks)
    : m_callbacks(callbacks), m_requiredLevel(1), m_built(false), m_index(10) {}

void MissionStack::init() {}

bool MissionStack::build(qxzorb::QXDictionary* section) {
    // The index shares its missions with the pool, so both are emptied together.
    m_pool.clear();
    m_index.clear();
    const bool levelRead = QXDictUtils::readIntFromDictionary(
        section, "MissionStack", "MissionStackRequiredLevel", kOptionalKey, m_requiredLevel);
    auto* pool = dynamic_cast<qxzorb::QXArray*>(section->objectForKey("MissionPool"));
    if (!pool) return false;
    for (std::size_t i = 0; i < pool->count(); ++i) {
        auto* missionDict = dynamic_cast<qxzorb::QXDictionary*>(pool->objectAtIndex(i));
        if (!missionDict) {
            KZS::qx_assert(__FILE__, __LINE__, "key");
            continue;
        }
        auto mission = std::make_shared<Mission>();
        if (!mission->build(missionDict)) return false;
        m_pool.push_back(mission);
        // Ids need to be unique: for a repeated one the index would keep the later mission, while
        // findMission() would stop at the earlier.
        m_index[mission->getId()] = mission;
    }
    if (!levelRead) KZS::qx_alert_user("MissionStack Configuration Error", "Missing attributes\n");
    m_built = levelRead;
    return levelRead;
}

void MissionStack::setMissionCounter(const std::string& slot, int count) {
    m_callbacks.saveData(slot + "Count", numberText(count), kFlag);
}

void MissionStack::createMission(const std::string& slot) {
    // Emptied first, so the slot's old mission does not count as a duplicate and the slot stays
    // empty when no mission is found.
    deleteMission(slot);
    const std::string missionId = chooseMission(false);
    if (missionId.empty()) return;
    m_callbacks.saveData(slot + "Id", missionId, kFlag);
    // Chosen before the usage count is raised, because choosePhase() compares the stored count
    // with the highest phase.
    const int phase = choosePhase(missionId);
    const std::string usage = m_callbacks.getData(missionId);
    m_callbacks.saveData(missionId, numberText(usage.empty() ? 1 : readNumber(usage) + 1), kFlag);
    m_callbacks.saveData(slot + "Phase", numberText(phase), kFlag);
    // From here getMissionCounter() answers 0, which tells a mission not yet begun from an empty
    // slot, where it answers -1.
    setMissionCounter(slot, 0);
}

// The mission's usage count stays, since it is stored under the mission's id.
void MissionStack::deleteMission(const std::string& slot) {
    m_callbacks.removeData(slot + "Id", kFlag);
    m_callbacks.removeData(slot + "Phase", kFlag);
    m_callbacks.removeData(slot + "Count", kFlag);
}

// Takes the first qualifying mission never given out, or else the least used one, the earlier in
// the pool on a tie. With usages A 3, B 1, C 1 the choice is B, but a D without a stored usage
// would win over all three.
std::string MissionStack::chooseMission(bool ignoreHistory) {
    const std::string stored = m_callbacks.getData(kHistoryKey);
    const std::vector<std::string> history = split(stored, ',');
    qxLog(kLogTrace, "QX", "DUMP LAST_FEW_MISSIONS: %s", stored.c_str());

    std::string chosen;
    int lowestUsage = 0;
    for (const auto& mission : m_pool) {
        const std::string id = mission->getId();
        if (!ignoreHistory && history.size() >= kHistoryLength && contains(history, id)) continue;
        // hasPhase() is virtual, so a derived stack can decide here which missions qualify.
        if (isDuplicated(id) || !hasPhase(id)) continue;
        const std::string usage = m_callbacks.getData(id);
        if (usage.empty()) {
            chosen = id;
            break;
        }
        const int count = readNumber(usage);
        // The empty test lets the first candidate set the mark; lowestUsage starts at 0, and a
        // positive count is never below that.
        if (chosen.empty() || count < lowestUsage) {
            chosen = id;
            lowestUsage = count;
        }
    }
    // The second pass, with the history ignored, is the last one.
    if (chosen.empty() && !ignoreHistory) return chooseMission(true);
    if (chosen.empty()) {
        KZS::qx_assert(__FILE__, __LINE__, "missionId != \"\"");
        return chosen;
    }
    // Runs in the pass that found the mission; the first pass hands a second pass's result
    // straight back, so the choice is recorded once.
    recordChoice(history, stored, chosen);
    return chosen;
}

void MissionStack::recordChoice(const std::vector<std::string>& history, const std::string& stored,
                                const std::string& missionId) {
    std::string updated;
    if (history.empty()) {
        updated = missionId;
    } else if (history.size() < kHistoryLength) {
        updated = stored + "," + missionId;
    } else {
        // Leaves out the oldest id: of A,B,C,D,E,F, the ids B to F are kept.
        for (std::size_t i = 1; i < kHistoryLength; ++i) updated += history[i] + ",";
        for (const char* slot : kKnownSlots) {
            const std::string current = m_callbacks.getData(std::string(slot) + "Id");
            if (!contains(history, current)) updated += current + ",";
        }
        updated += missionId + ",";
    }
    m_callbacks.saveData(kHistoryKey, updated, kFlag);
    qxLog(kLogTrace, "QX", "DUMP LAST_FEW_MISSIONS: %s", updated.c_str());
}

// Gives the phase from getMaxPhaseId(), unless the mission's usage equals that phase's id; then it
// draws one with a lower id. With a highest phase of 2, a usage of 2 gives phase 0 or 1, and a
// usage of 1 or 3 gives phase 2. An unknown mission gives -1.
int MissionStack::choosePhase(const std::string& missionId) {
    auto mission = findMissionById(missionId);
    if (!mission) return -1;
    const std::string stored = m_callbacks.getData(missionId);
    const int usage = stored.empty() ? -1 : readNumber(stored);
    const int maxPhase = mission->getMaxPhaseId(currentLevel());
    // The test for a usage above 0 also keeps the remainder from dividing by zero when the highest
    // phase is 0.
    const int phase = (usage == maxPhase && usage > 0) ? static_cast<int>(lrand48() % usage) : maxPhase;
    return std::max(phase, 0);
}

// Only the lowest minimum level counts, so a mission whose phases are past their maximum level
// still qualifies.
bool MissionStack::hasPhase(const std::string& missionId) {
    auto mission = findMissionById(missionId);
    return mission && mission->getMinPhaseLevel() <= currentLevel();
}

int MissionStack::getNumberOfMissionPerLevel() { return 0; }

bool MissionStack::shouldShowMissionStack() const { return m_built && currentLevel() >= m_requiredLevel; }

std::string MissionStack::getMissionId(const std::string& slot) const {
    return m_callbacks.getData(slot + "Id");
}

// Scans the pool for the stored id; an id not found there gives null, which missionField() and
// phaseField() turn into an empty text or 0.
std::shared_ptr<Mission> MissionStack::findMission(const std::string& slot) const {
    const std::string missionId = getMissionId(slot);
    for (const auto& mission : m_pool)
        if (mission->getId() == missionId) return mission;
    return nullptr;
}

std::string MissionStack::getType(const std::string& slot) const {
    return missionField(slot, &Mission::getType);
}

std::string MissionStack::getId(const std::string& slot) const { return missionField(slot, &Mission::getId); }

std::string MissionStack::getTool(const std::string& slot) const {
    return missionField(slot, &Mission::getTool);
}

std::string MissionStack::getScene(const std::string& slot) const {
    return missionField(slot, &Mission::getScene);
}

std::string MissionStack::getCategory(const std::string& slot) const {
    return missionField(slot, &Mission::getCategory);
}

std::string MissionStack::getRewardType(const std::string& slot) const {
    return missionField(slot, &Mission::getRewardType);
}

std::string MissionStack::getSkipType(const std::string& slot) const {
    return missionField(slot, &Mission::getSkipType);
}

std::string MissionStack::getTextDescription(const std::string& slot) const {
    std::string text = missionField(slot, &Mission::getTextDescription);
    // #c stands for the actions the phase asks for, not for the progress made so far.
    HelperUtils::str_replace(text, "#c", HelperUtils::intToStr(getCounter(slot), "0"));
    HelperUtils::str_replace(text, "#t", getTool(slot));
    HelperUtils::str_replace(text, "#s", getScene(slot));
    HelperUtils::str_replace(text, "#k", getCategory(slot));
    return text;
}

int MissionStack::getPhase(const std::string& slot) const {
    return readNumber(m_callbacks.getData(slot + "Phase"));
}

int MissionStack::getCounter(const std::string& slot) const {
    return phaseField(slot, &MissionPhases::getCounter);
}

int MissionStack::getMinLevel(const std::string& slot) const {
    return phaseField(slot, &MissionPhases::getMinLevel);
}

int MissionStack::getRewardAmmount(const std::string& slot) const {
    return phaseField(slot, &MissionPhases::getRewardAmmount);
}

int MissionStack::getSkipAmmount(const std::string& slot) const {
    return phaseField(slot, &MissionPhases::getSkipAmmount);
}

int MissionStack::getMinPhaseId(const std::string& slot) const {
    auto mission = findMission(slot);
    return mission ? mission->getMinPhaseId() : 0;
}

int MissionStack::getMinPhaseLevel(const std::string& slot) const {
    auto mission = findMission(slot);
    return mission ? mission->getMinPhaseLevel() : -1;
}

// Worked out from the current level on each call, so it can rise as the player advances while the
// slot's stored phase stays.
int MissionStack::getMaxPhaseId(const std::string& slot) const {
    auto mission = findMission(slot);
    return mission ? mission->getMaxPhaseId(currentLevel()) : 0;
}

int MissionStack::getMissionCounter(const std::string& slot) const {
    const std::string stored = m_callbacks.getData(slot + "Count");
    return stored.empty() ? -1 : readNumber(stored);
}

// Looks at the three known slots, whichever slot is being filled.
bool MissionStack::isDuplicated(const std::string& missionId) const {
    return std::any_of(std::begin(kKnownSlots), std::end(kKnownSlots),
                       [&](const char* slot) { return getMissionId(slot) == missionId; });
}

std::vector<std::string> MissionStack::split(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    qxUtils::cUtilities::splitDelimitedText(text, pieces, delimiter);
    return pieces;
}

// Commas are dropped before parsing, so 1,250 reads as 1250.
int MissionStack::readNumber(const std::string& stored) {
    std::string digits = stored;
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    return qxUtils::stoi(digits);
}

std::string MissionStack::numberText(int value) { return std::to_string(value); }

std::shared_ptr<Mission> MissionStack::findMissionById(const std::string& missionId) const {
    auto found = m_index.find(missionId);
    return found == m_index.end() ? nullptr : found->second;
}

int MissionStack::currentLevel() const { return m_callbacks.getCurrentLevel(); }

std::string MissionStack::missionField(const std::string& slot, std::string (Mission::*field)() const) const {
    auto mission = findMission(slot);
    return mission ? ((*mission).*field)() : std::string();
}

// Two lookups can fail, the mission and then its stored phase; either gives 0, which is therefore
// also the answer for an empty slot.
int MissionStack::phaseField(const std::string& slot, int (MissionPhases::*field)() const) const {
    auto mission = findMission(slot);
    auto phase = mission ? mission->getPhase(getPhase(slot)) : nullptr;
    return phase ? ((*phase).*field)() : 0;
}
