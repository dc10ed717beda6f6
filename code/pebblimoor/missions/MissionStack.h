#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "code/pebblimoor/missions/Mission.h"

class GameCharacterCallbacks;
namespace qxzorb {
class QXDictionary;
}

// The store of missions: the configured pool, and named slots ("mission1", "mission2", ...)
// each holding one pool mission at one phase with the player's progress counter. The slots,
// the usage count of each mission and the history of recent choices live in user data.
class MissionStack {
public:
    explicit MissionStack(GameCharacterCallbacks& callbacks);
    virtual ~MissionStack() = default;

    virtual void init();
    virtual bool build(qxzorb::QXDictionary* section);
    virtual void setMissionCounter(const std::string& slot, int count);
    virtual void createMission(const std::string& slot);
    virtual void deleteMission(const std::string& slot);
    // The least used mission that may be placed; recent ones only when ignoring the history.
    // Empty when no mission qualifies.
    virtual std::string chooseMission(bool ignoreHistory);
    // The phase for a newly placed mission; -1 for an id not in the pool.
    virtual int choosePhase(const std::string& missionId);
    virtual bool hasPhase(const std::string& missionId);
    virtual int getNumberOfMissionPerLevel();

    bool shouldShowMissionStack() const;
    std::string getMissionId(const std::string& slot) const;
    // The first pool mission with the slot's stored id, or null.
    std::shared_ptr<Mission> findMission(const std::string& slot) const;

    // Fields of the slot's mission; empty texts and 0 for a slot without a pool mission.
    std::string getType(const std::string& slot) const;
    std::string getId(const std::string& slot) const;
    std::string getTool(const std::string& slot) const;
    std::string getScene(const std::string& slot) const;
    std::string getCategory(const std::string& slot) const;
    std::string getRewardType(const std::string& slot) const;
    std::string getSkipType(const std::string& slot) const;
    // The text with its first "#c", "#t", "#s" and "#k" filled in.
    std::string getTextDescription(const std::string& slot) const;
    int getPhase(const std::string& slot) const;
    int getCounter(const std::string& slot) const;
    int getMinLevel(const std::string& slot) const;
    int getRewardAmmount(const std::string& slot) const;
    int getSkipAmmount(const std::string& slot) const;
    int getMinPhaseId(const std::string& slot) const;
    int getMinPhaseLevel(const std::string& slot) const;
    int getMaxPhaseId(const std::string& slot) const;
    // The player's progress in the slot; -1 when the slot was never given one.
    int getMissionCounter(const std::string& slot) const;

    // Whether one of the three slots "mission1" to "mission3" holds that mission.
    bool isDuplicated(const std::string& missionId) const;
    // The pieces between delimiters: none for an empty text, no piece after a trailing one.
    static std::vector<std::string> split(const std::string& text, char delimiter);

protected:
    using Pool = std::vector<std::shared_ptr<Mission>>;

    // A stored number; digit groups of older saves ("1,200") read whole.
    static int readNumber(const std::string& stored);
    // A number as it is stored: plain decimal.
    static std::string numberText(int value);

    std::shared_ptr<Mission> findMissionById(const std::string& missionId) const;
    int currentLevel() const;

    GameCharacterCallbacks& m_callbacks;
    Pool m_pool;

private:
    std::string missionField(const std::string& slot, std::string (Mission::*field)() const) const;
    int phaseField(const std::string& slot, int (MissionPhases::*field)() const) const;
    void recordChoice(const std::vector<std::string>& history, const std::string& stored,
                      const std::string& missionId);

    int m_requiredLevel;
    bool m_built;
    std::unordered_map<std::string, std::shared_ptr<Mission>> m_index;
};
