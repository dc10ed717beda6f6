#pragma once

#include <map>
#include <memory>
#include <string>

#include "kzs/Milestone.h"

namespace KZS {

class GameDataPersistencyInterface;
class ScoresInternal;

// The milestones the game data defines, by id, on the scores of one score storage.
class Milestones {
public:
    Milestones(ScoresInternal& scores, GameDataPersistencyInterface& persistency);
    Milestones(const Milestones&) = delete;
    Milestones& operator=(const Milestones&) = delete;

    // False, with the reason logged, when the bound score is not registered.
    bool addMilestone(const std::string& id, const Milestone::Definition& definition);
    // The milestone of that id; null (and a framework assertion) when there is none.
    Milestone* getMilestone(const std::string& id);
    bool milestoneExists(const std::string& id) const;
    // Every milestone not achieved and not rewarded again.
    void reset();
    void clear();

    // Lets the milestones on that score see its new value.
    void scoreChanged(const std::string& scoreId);

private:
    ScoresInternal& m_scores;
    GameDataPersistencyInterface& m_persistency;
    std::map<std::string, std::unique_ptr<Milestone>> m_milestones;
};

}  // namespace KZS
