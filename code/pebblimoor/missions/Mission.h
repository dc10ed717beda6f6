#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "code/pebblimoor/missions/MissionPhases.h"

namespace qxzorb {
class QXDictionary;
}

// One mission of the pool: what the player is asked to do (type, text and its tool,
// category and scene), how it is rewarded and skipped, and its phases in configuration
// order; a phase's position is its phase id.
class Mission {
public:
    // Phases with their ids.
    using PhaseList = std::vector<std::pair<std::shared_ptr<MissionPhases>, int>>;

    Mission();
    virtual ~Mission() = default;

    virtual bool build(qxzorb::QXDictionary* mission);

    std::string getType() const;
    std::string getId() const;
    std::string getTextDescription() const;
    std::string getTool() const;
    std::string getCategory() const;
    std::string getScene() const;
    std::string getRewardType() const;
    std::string getSkipType() const;
    bool getPriorityFlag() const;

    // The phase with that id, or null.
    std::shared_ptr<MissionPhases> getPhase(int phaseId) const;
    // The smallest minimum level of the phases; -1 without phases.
    int getMinPhaseLevel() const;
    // The first phase with the smallest minimum level; 0 without phases.
    int getMinPhaseId() const;
    // Of the phases open from `level` or below, the first with the greatest minimum level; 0 when none.
    int getMaxPhaseId(int level) const;
    // The phases open at `level`, in phase order unless shuffled.
    PhaseList findPhasesInRange(int level, bool shuffle) const;
    // The phases whose minimum level is at most `level`, shuffled.
    PhaseList findPhasesBelow(int level) const;

private:
    bool buildPhases(qxzorb::QXDictionary* mission);
    // "Mission <ID>", the name a refusal gives.
    std::string section() const;
    template <typename Keep>
    PhaseList phasesWhere(Keep keep, bool shuffle) const;

    std::vector<std::shared_ptr<MissionPhases>> m_phases;
    std::string m_type;
    std::string m_id;
    std::string m_text;
    std::string m_tool;
    std::string m_category;
    std::string m_scene;
    std::string m_rewardType;
    std::string m_skipType;
    bool m_priorityFlag;
};
