#pragma once

#include <list>
#include <string>
#include <utility>

class GameCharacterCallbacks;
class InfluenceManager;

// A pending reward: one or more (influencee, value) pairs, the influencee a need id, "xp",
// "Coins" or "Gems", applied together when the view asks for it.
class Influence {
public:
    using Influencees = std::list<std::pair<std::string, int>>;

    Influence(int id, const Influencees& influencees, GameCharacterCallbacks& callbacks);

    int getId() const;
    // Applies every pair in order; true when each was applied.
    bool apply();
    // Announce the influence as "CreateInfluence" or "AutoInfluence"; nothing for no pairs.
    void notify(InfluenceManager& manager) const;
    void notifyAuto(InfluenceManager& manager) const;
    int getTotalInfluence() const;
    // The first pair's influencee.
    std::string getInfluencee() const;

private:
    void post(const std::string& name, InfluenceManager& manager) const;

    int m_id;
    Influencees m_influencees;
    GameCharacterCallbacks& m_callbacks;
};
