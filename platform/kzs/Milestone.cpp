/*
 * Tracks whether a score has reached a target and pays out once for it. The constructor restores
 * both flags from the persistency and then checks the score quietly, while refresh() makes the
 * same check later and posts a notification. Achievement and payment are separate steps: refresh()
 * pays nothing, and applyRewards() has to be called afterwards. Each flag is saved as soon as it
 * is set.
 */
#include "kzs/Milestone.h"

#include <algorithm>

#include "engine/base/Dictionary.h"
#include "kzs/GameDataPersistencyInterface.h"
#include "kzs/MilestoneObject.h"
#include "kzs/NotificationCenter.h"
#include "kzs/ScoresInternal.h"
#include "kzs/diagnostics/Log.h"

namespace KZS {

Milestone::Milestone(std::string id, Definition definition, ScoresInternal& scores,
                     GameDataPersistencyInterface& persistency)
    : m_id(std::move(id)),
      m_definition(std::move(definition)),
      m_scores(scores),
      m_persistency(persistency),
      m_achieved(false),
      m_rewarded(false) {
    // A target of 0 or less becomes 1, which keeps the division in getProgress() away from zero.
    m_definition.target = std::max(1, m_definition.target);
    m_persistency.loadMilestoneCompletion(m_id, m_achieved);
    m_persistency.loadMilestoneRewardStatus(m_id, m_rewarded);
    // Reached while the game was away (a score kept from before the milestone existed):
    // recorded, with nobody yet to tell.
    if (reachesTarget()) recordAchievement();
}

std::string Milestone::getID() const { return m_id; }

std::string Milestone::getName() const { return m_definition.name; }

std::string Milestone::getDescription() const { return m_definition.description; }

std::string Milestone::getBoundScore() const { return m_definition.scoreId; }

bool Milestone::isPermanentlyAchieved() const { return m_achieved; }

bool Milestone::wasRewarded() const { return m_rewarded; }

int Milestone::getRewardValue(const std::string& reward) const {
    auto found = m_definition.rewards.find(reward);
    return found == m_definition.rewards.end() ? 0 : found->second;
}

void Milestone::getProgress(int& current, int& target, float& percent) const {
    target = m_definition.target;
    const Score* score = m_scores.find(m_definition.scoreId);
    // An unknown score counts as 0, and values outside 0 to target are cut off. With a target of
    // 50, a score of 20 gives 40 percent and a score of 70 gives 100.
    current = m_achieved ? target : std::clamp(score ? score->getValue() : 0, 0, target);
    percent = current * 100.0f / target;
}

bool Milestone::applyRewards() {
    if (!m_achieved || m_rewarded) return false;
    // Marked and saved before paying, because increaseValue() runs the score's change listener: a
    // nested applyRewards() call from there finds the flag set and pays nothing more.
    m_rewarded = true;
    m_persistency.saveMilestoneRewarded(m_id);
    for (const auto& [scoreId, amount] : m_definition.rewards) {
        if (Score* score = m_scores.find(scoreId))
            score->increaseValue(amount);
        else
            qxLog(kLogError, "KZS", "Milestone \"%s\" rewards the unknown score \"%s\"", m_id.c_str(),
                  scoreId.c_str());
    }
    return true;
}

// The bound score is left as it is, so if it still meets the target the next refresh() achieves
// the milestone again and posts again.
void Milestone::reset() {
    m_achieved = false;
    m_rewarded = false;
    m_persistency.resetMilestone(m_id);
}

void Milestone::refresh() {
    if (!reachesTarget()) return;
    // Recorded before the post, so a handler already sees the milestone as achieved and can call
    // applyRewards(). It also makes reachesTarget() false, which stops further refreshes from
    // posting again.
    recordAchievement();
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(MilestoneObject::create(this), "object");
    NotificationData data;
    data.dictionary = payload;
    NotificationCenter::sharedNotificationCenter()->post("MilestoneAchieved", data, nullptr);
}

bool Milestone::reachesTarget() const {
    const Score* score = m_scores.find(m_definition.scoreId);
    return !m_achieved && score && score->getValue() >= m_definition.target;
}

void Milestone::recordAchievement() {
    m_achieved = true;
    m_persistency.saveMilestoneCompletion(m_id);
}

}  // namespace KZS
