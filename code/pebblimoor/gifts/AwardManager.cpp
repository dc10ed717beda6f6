/*
 * Passes award calls on to two framework tables held by reference, so both must outlive this
 * object. Counters are raised in the scores, while status, reward and reset go to the milestones.
 * An id that neither table knows is ignored without an alert.
 */
#include "code/pebblimoor/gifts/AwardManager.h"

#include "app/GlobalConstants.h"
#include "kzs/Milestones.h"
#include "kzs/ScoreInterface.h"
#include "kzs/ScoresInterface.h"

namespace gc = GlobalConstants;

AwardManager::AwardManager(KZS::ScoresInterface& scores, KZS::Milestones& milestones)
    : m_scores(scores), m_milestones(milestones) {}

void AwardManager::incrementAwardScore(const std::string& score) {
    if (KZS::ScoreInterface* award = m_scores.getScore(score)) award->increaseValue(1);
}

void AwardManager::getAwardStatus(const std::string& awardId, std::string& name, std::string& description,
                                  bool& achieved, int& progress, int& target, float& percent, bool& rewarded,
                                  int& reward) const {
    // Everything is cleared before the lookup, so an unknown id cannot leave values from the
    // caller's previous award. For the same reason name and description must not be the string
    // passed as awardId.
    name.clear();
    description.clear();
    achieved = rewarded = false;
    progress = target = reward = 0;
    percent = 0.0f;
    const KZS::Milestone* milestone = m_milestones.getMilestone(awardId);
    if (!milestone) return;
    name = milestone->getName();
    description = milestone->getDescription();
    achieved = milestone->isPermanentlyAchieved();
    rewarded = milestone->wasRewarded();
    reward = milestone->getRewardValue(gc::ConfigKeys::Currency);
    milestone->getProgress(progress, target, percent);
}

void AwardManager::applyRewards(const std::string& awardId) {
    if (KZS::Milestone* milestone = m_milestones.getMilestone(awardId)) milestone->applyRewards();
}

void AwardManager::reset() { m_milestones.reset(); }
