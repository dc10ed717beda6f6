#pragma once

#include <string>

namespace KZS {
class Milestones;
class ScoresInterface;
}  // namespace KZS

// Award counters (scores named by tools and actions) and the status and reward of the
// framework milestones they feed.
class AwardManager {
public:
    AwardManager(KZS::ScoresInterface& scores, KZS::Milestones& milestones);

    void incrementAwardScore(const std::string& score);
    // Fills every out-argument; an unknown milestone leaves them empty, zero and false.
    void getAwardStatus(const std::string& awardId, std::string& name, std::string& description,
                        bool& achieved, int& progress, int& target, float& percent, bool& rewarded,
                        int& reward) const;
    void applyRewards(const std::string& awardId);
    void reset();

private:
    KZS::ScoresInterface& m_scores;
    KZS::Milestones& m_milestones;
};
