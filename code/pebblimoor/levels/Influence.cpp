/*
 * Carries influencee and value pairs, applies them through the callbacks and announces them in a
 * notification. Both notify methods go through post and differ only in the notification name.
 * Announcing changes nothing by itself; the payload carries the id, and applying is a separate
 * call.
 */
#include "code/pebblimoor/levels/Influence.h"

#include "app/GlobalConstants.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "code/pebblimoor/levels/InfluenceManager.h"
#include "engine/base/Dictionary.h"

namespace gc = GlobalConstants;

Influence::Influence(int id, const Influencees& influencees, GameCharacterCallbacks& callbacks)
    : m_id(id), m_influencees(influencees), m_callbacks(callbacks) {}

int Influence::getId() const { return m_id; }

bool Influence::apply() {
    bool applied = true;
    for (const auto& influencee : m_influencees)
        applied &= m_callbacks.applyInfluence(influencee.first, influencee.second);
    return applied;
}

void Influence::notify(InfluenceManager& manager) const { post(gc::Notifications::CreateInfluence, manager); }

void Influence::notifyAuto(InfluenceManager& manager) const {
    post(gc::Notifications::AutoInfluence, manager);
}

void Influence::post(const std::string& name, InfluenceManager& manager) const {
    if (m_influencees.empty()) return;
    int total = getTotalInfluence();
    engine::Dictionary* payload = engine::Dictionary::create();
    // setString takes the value first and the key second; numbers travel as text.
    payload->setString(std::to_string(m_id), "influenceId");
    payload->setString(getInfluencee(), "influenceeId");
    payload->setString(std::to_string(total), "influenceValue");
    // The size is a class, not an amount: pairs of 10 and 5 total 15, which against thresholds 10,
    // 20, 30 gives size 1.
    payload->setString(std::to_string(manager.getSizeForInfluence(total)), "influenceSize");
    m_callbacks.postNotification(name, payload);
}

int Influence::getTotalInfluence() const {
    int total = 0;
    for (const auto& influencee : m_influencees) total += influencee.second;
    return total;
}

std::string Influence::getInfluencee() const {
    return m_influencees.empty() ? std::string() : m_influencees.front().first;
}
