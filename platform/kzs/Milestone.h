#pragma once

#include <map>
#include <string>

namespace KZS {

class GameDataPersistencyInterface;
class ScoreInterface;
class ScoresInternal;

// A goal on one score: achieved for good once the score reaches the target, then pays its
// rewards once, each an amount added to the score named by the reward ("Currency": 50).
// Achievement and reward are kept in the persistency under the milestone's id.
class Milestone {
public:
    struct Definition {
        std::string name;
        std::string description;
        std::string scoreId;
        int target = 1;
        std::map<std::string, int> rewards;  // score id -> amount
    };

    // `scores` must hold the bound score.
    Milestone(std::string id, Definition definition, ScoresInternal& scores,
              GameDataPersistencyInterface& persistency);

    std::string getID() const;
    std::string getName() const;
    std::string getDescription() const;
    std::string getBoundScore() const;
    bool isPermanentlyAchieved() const;
    bool wasRewarded() const;
    int getRewardValue(const std::string& reward) const;  // 0 for a reward it does not give
    // The bound score's value (the target once achieved), the target and the percentage.
    void getProgress(int& current, int& target, float& percent) const;
    // Pays the rewards of an achieved milestone once; false when there is nothing to pay.
    bool applyRewards();
    // Forgets achievement and reward.
    void reset();
    // Records the achievement when the bound score has reached the target and posts
    // "MilestoneAchieved" with the milestone under "object".
    void refresh();

private:
    bool reachesTarget() const;
    void recordAchievement();

    std::string m_id;
    Definition m_definition;
    ScoresInternal& m_scores;
    GameDataPersistencyInterface& m_persistency;
    bool m_achieved;
    bool m_rewarded;
};

}  // namespace KZS
