/*
 * Turns a game-data dictionary into registered scores and milestones and owns the storage behind
 * them. A load runs from the file through loadConfiguration() and loadEach() to one loader per
 * entry, scores before the milestones that name them; a fault drops its entry and makes the result
 * false, and loading goes on. Score changes reach the milestones through the listener set at
 * construction.
 */
#include "kzs/GameDataManager.h"

#include <climits>

#include "kzs/PlistValues.h"
#include "kzs/diagnostics/Log.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"

namespace KZS {

namespace {
// Answers false so that a loader can log and give up in one statement.
bool fault(const std::string& id, const char* what) {
    qxLog(kLogError, "KZS", "GameData: \"%s\" %s; left out", id.c_str(), what);
    return false;
}
}  // namespace

GameDataManager* GameDataManager::sharedGameDataManager() {
    static GameDataManager* manager = new GameDataManager();
    return manager;
}

// Members are built in the header's order, not this list's: m_clock and m_persistency must stay
// declared above m_storage, and m_storage above m_scores and m_milestones, which are built from
// it.
GameDataManager::GameDataManager()
    : m_storage(m_persistency, m_clock), m_scores(m_storage), m_milestones(m_storage, m_persistency) {
    m_storage.setChangeListener([this](const Score& score) { m_milestones.scoreChanged(score.getID()); });
}

ScoresInterface& GameDataManager::scores() { return m_scores; }

Milestones& GameDataManager::milestones() { return m_milestones; }

void GameDataManager::clear() {
    m_milestones.clear();
    m_storage.clear();
}

bool GameDataManager::loadConfiguration(qxzorb::QXDictionary* configuration) {
    const qxzorb::QXDictionary* scores =
        configuration ? PlistValues::dictionaryAt(*configuration, "Scores") : nullptr;
    if (!scores) {
        qxLog(kLogError, "KZS", "GameData: no \"Scores\" dictionary");
        return false;
    }
    // Lives until the function returns, so saves caused by the entries end in one file write at
    // most.
    FileGameDataPersistency::DeferredWrites oneWrite(m_persistency);
    bool ok = loadEach(*scores, &GameDataManager::loadScore);
    // The load stands left of "&& ok" so that milestones are loaded even after a faulty score. An
    // absent "Milestones" is no fault, one of another type is.
    if (const qxzorb::QXDictionary* milestones = PlistValues::dictionaryAt(*configuration, "Milestones"))
        ok = loadEach(*milestones, &GameDataManager::loadMilestone) && ok;
    else if (configuration->objectForKey("Milestones"))
        ok = fault("Milestones", "is no dictionary");
    return ok;
}

bool GameDataManager::loadConfigurationFromFile(const std::string& path) {
    qxzorb::QXPoolManager::sharedPoolManager()->push();
    qxzorb::QXDictionary* configuration = qxzorb::QXDictionary::createWithContentsOfFile(path.c_str());
    const bool ok = loadConfiguration(configuration);
    // The result is settled before pop(); the configuration must not be used after it.
    qxzorb::QXPoolManager::sharedPoolManager()->pop();
    return ok;
}

void GameDataManager::updateAllTimedMissions() {}

void GameDataManager::reopenStorage() {
    clear();
    m_persistency.reopen();
}

bool GameDataManager::loadEach(const qxzorb::QXDictionary& definitions, EntryLoader load) {
    bool ok = true;
    for (const std::string& id : definitions.keys())
        ok = (this->*load)(id, PlistValues::dictionaryAt(definitions, id)) && ok;
    return ok;
}

bool GameDataManager::loadScore(const std::string& id, const qxzorb::QXDictionary* definition) {
    if (!definition) return fault(id, "is no score dictionary");
    // These stand for missing keys, and the checks below see them too: "Min" 5 without an
    // "Initial" leaves 0, which is below 5, so the score is refused.
    int initial = 0, maximum = INT_MAX, minimum = INT_MIN;
    bool keepOnReset = false;
    PlistValues::intAt(*definition, "Initial", initial);
    PlistValues::intAt(*definition, "Max", maximum);
    PlistValues::intAt(*definition, "Min", minimum);
    PlistValues::boolAt(*definition, "KeepOnReset", keepOnReset);
    if (maximum < minimum) return fault(id, "has a \"Max\" below its \"Min\"");
    if (initial < minimum || initial > maximum) return fault(id, "has an \"Initial\" outside its bounds");
    m_storage.registerScore(id, initial, false, maximum, minimum, keepOnReset);
    return true;
}

bool GameDataManager::loadMilestone(const std::string& id, const qxzorb::QXDictionary* definition) {
    if (!definition) return fault(id, "is no milestone dictionary");
    Milestone::Definition milestone;
    PlistValues::textAt(*definition, "Name", milestone.name);
    PlistValues::textAt(*definition, "Description", milestone.description);
    // Name and description may be missing; the score id and a target of 1 or more may not.
    if (!PlistValues::textAt(*definition, "Score", milestone.scoreId)) return fault(id, "has no \"Score\"");
    if (!PlistValues::intAt(*definition, "Target", milestone.target) || milestone.target < 1)
        return fault(id, "has no \"Target\" of 1 or more");
    if (const qxzorb::QXDictionary* rewards = PlistValues::dictionaryAt(*definition, "Rewards"))
        for (const std::string& reward : rewards->keys())
            PlistValues::intAt(*rewards, reward, milestone.rewards[reward]);
    return m_milestones.addMilestone(id, milestone);
}

}  // namespace KZS
