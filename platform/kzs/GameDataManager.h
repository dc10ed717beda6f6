#pragma once

#include <string>

#include "kzs/FileGameDataPersistency.h"
#include "kzs/Milestones.h"
#include "kzs/Scores.h"
#include "kzs/ScoresInternal.h"
#include "kzs/SecondResolutionClock.h"

namespace qxzorb {
class QXDictionary;
}

namespace KZS {

// The game's scores and milestones, defined by the game-data property list
// ("gameData/GameData.plist", format in platform/kzs/GAMEDATA.md) and kept in "scores.plist"
// of the documents folder:
//   "Scores":     { id: { "Initial": 0, "Max": 100, "Min": 0, "KeepOnReset": false } }
//   "Milestones": { id: { "Name": "...", "Description": "...", "Score": score id,
//                         "Target": 10, "Rewards": { score id: amount } } }
class GameDataManager {
public:
    static GameDataManager* sharedGameDataManager();

    ScoresInterface& scores();
    Milestones& milestones();

    // Forgets every score and milestone definition; stored values stay.
    void clear();
    // Defines the scores and milestones of a game-data dictionary. False, with every
    // faulty entry logged and left out, when the dictionary is missing or has faults.
    bool loadConfiguration(qxzorb::QXDictionary* configuration);
    bool loadConfigurationFromFile(const std::string& path);
    // No milestone of this game data runs on a timer, so there is nothing to bring up to date.
    void updateAllTimedMissions();

    // Forgets every definition and opens the stored game data of the current documents folder;
    // load the configuration again afterwards. For tests and the host.
    void reopenStorage();

private:
    GameDataManager();

    using EntryLoader = bool (GameDataManager::*)(const std::string& id,
                                                  const qxzorb::QXDictionary* definition);
    // Loads every entry of definitions, going on past the faulty ones; false when any was.
    bool loadEach(const qxzorb::QXDictionary& definitions, EntryLoader load);
    bool loadScore(const std::string& id, const qxzorb::QXDictionary* definition);
    bool loadMilestone(const std::string& id, const qxzorb::QXDictionary* definition);

    SecondResolutionClock m_clock;
    FileGameDataPersistency m_persistency;
    ScoresInternal m_storage;
    Scores m_scores;
    Milestones m_milestones;
};

}  // namespace KZS
