/*
 * Owns the milestones by id and passes score changes on to them. A milestone is accepted only if
 * its score is already registered, so scores have to be defined first. scoreChanged() then
 * refreshes those bound to the changed score, in id order.
 */
#include "kzs/Milestones.h"

#include "kzs/ScoresInternal.h"
#include "kzs/diagnostics/Alert.h"
#include "kzs/diagnostics/Log.h"

namespace KZS {

Milestones::Milestones(ScoresInternal& scores, GameDataPersistencyInterface& persistency)
    : m_scores(scores), m_persistency(persistency) {}

bool Milestones::addMilestone(const std::string& id, const Milestone::Definition& definition) {
    if (!m_scores.exists(definition.scoreId)) {
        qxLog(kLogError, "KZS", "Milestone \"%s\" is on the unknown score \"%s\"", id.c_str(),
              definition.scoreId.c_str());
        return false;
    }
    // An id already in use gets a new milestone and the old one is destroyed, so pointers from
    // getMilestone() last only until their id is added again or clear() is called.
    m_milestones[id] = std::make_unique<Milestone>(id, definition, m_scores, m_persistency);
    return true;
}

Milestone* Milestones::getMilestone(const std::string& id) {
    auto found = m_milestones.find(id);
    Milestone* milestone = found == m_milestones.end() ? nullptr : found->second.get();
    if (!milestone) qxLog(kLogError, "KZS", "No milestone named \"%s\"", id.c_str());
    QX_ASSERT(milestone);
    return milestone;
}

bool Milestones::milestoneExists(const std::string& id) const { return m_milestones.count(id) > 0; }

void Milestones::reset() {
    for (auto& [id, milestone] : m_milestones) milestone->reset();
}

void Milestones::clear() { m_milestones.clear(); }

void Milestones::scoreChanged(const std::string& scoreId) {
    // refresh() runs notification handlers inside this loop, so they must not call clear().
    for (auto& [id, milestone] : m_milestones)
        if (milestone->getBoundScore() == scoreId) milestone->refresh();
}

}  // namespace KZS
