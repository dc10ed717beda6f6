#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "code/pebblimoor/missions/MissionStack.h"

// The daily form of the mission stack: a number of missions per level, no two current
// missions in one scene, every phase given out once before any repeats, purchase phases left
// out while the player could not complete them, priority missions first. Keeps each slot's
// progress and completion mark and whether the day's award was collected.
class DailyMission : public MissionStack {
public:
    explicit DailyMission(GameCharacterCallbacks& callbacks);

    bool build(qxzorb::QXDictionary* section) override;
    void deleteMission(const std::string& slot) override;
    int choosePhase(const std::string& missionId) override;
    bool hasPhase(const std::string& missionId) override;
    int getNumberOfMissionPerLevel() override;

    using MissionStack::createMission;
    // Fills the slot when `create` is true; the slot stays empty when no mission can be placed.
    virtual void createMission(const std::string& slot, bool create);
    virtual bool isMissionCompletitionPerformed(const std::string& slot) const;
    virtual void setMissionCompletitionPerformed(const std::string& slot, bool performed);
    virtual float getTabSwitchDelay() const;
    virtual float getTabEndDelay() const;
    virtual float getNumberOfMissionSkips() const;

    // Shuffles the pool and moves the priority missions to its front.
    void shuffleMissions();
    void shuffleMissionsWithoutPriority();
    std::vector<std::shared_ptr<Mission>> getPriorityMissions() const;

    // A fresh mission for the slot (stored as its id), or empty.
    std::string chooseMission(const std::string& slot);
    std::string chooseRandomMission(const std::string& slot);
    // A mission again, when every fresh one is used: the first with a free scene and a phase.
    std::string createMissionFromHistory(const std::string& slot);
    void saveMissionData(const std::string& slot, const std::string& missionId, bool fromHistory);

    std::shared_ptr<Mission> findMission(const std::string& slot) const;
    using MissionStack::findMissionById;
    // The first feasible phase open at the current level that was never given out; -1 when none.
    int getPhase(const std::string& missionId);
    // A random feasible phase open at the current level; -1 when none.
    int getPhaseHistory(const std::string& missionId);
    bool isDuplicated(const std::string& missionId);
    bool isDuplicateScene(const std::string& scene) const;
    bool isDuplicatedPhase(const std::string& missionId, int phase) const;

    // How many tools of the category can be bought in the scene; asked once until clearCache().
    int getNumberOfToolsForPurchase(const std::string& category, const std::string& scene);
    void clearCache();

    int getMissionProgressCounter(const std::string& slot) const;
    void setMissionProgressCounter(const std::string& slot, int count);
    void setDailyMissionAwardCollected(bool collected);
    bool isDailyMissionAwardCollected() const;

    void putData(const std::string& key, const std::string& value) const;
    void removeData(const std::string& key) const;

private:
    bool isFeasible(const Mission& mission, const MissionPhases& phase);
    int firstFeasiblePhase(const std::string& missionId, bool shuffled, bool unusedOnly);

    std::vector<int> m_missionsPerLevel;
    float m_tabSwitchDelay;
    float m_tabEndDelay;
    int m_numberOfMissionSkips;
    bool m_freshChoice;
    std::map<std::pair<std::string, std::string>, int> m_purchaseCache;
};
