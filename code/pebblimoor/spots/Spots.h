#pragma once

#include <memory>
#include <string>
#include <vector>

class GameCharacterCallbacks;
class Spot;
namespace KZS {
class ScoresInterface;
}
namespace qxzorb {
class QXArray;
class QXDictionary;
}  // namespace qxzorb

// A group of spots tied to one need: the lower the need, the more of its spots are on.
class Spots {
public:
    Spots(const std::string& name, GameCharacterCallbacks& callbacks);

    bool build(qxzorb::QXDictionary* groupDict, KZS::ScoresInterface& scores);

    // Switches spots on, one random activation at a time, until the number of activations
    // matches how far the need has fallen below the threshold.
    void activateSpots(int level);
    // Activates one random spot that is not fully on; false when every spot is.
    bool activateSpot();
    void reloadSpots() const;  // announces every active spot again
    bool isActive() const;     // at least one activation
    Spot* findSpot(const std::string& spotId) const;

private:
    bool buildSpots(qxzorb::QXDictionary* groupDict, KZS::ScoresInterface& scores);
    bool buildSpot(qxzorb::QXDictionary* spotDict, KZS::ScoresInterface& scores);
    int getActivationCount() const;
    int getActivationTarget() const;
    bool isFullyOn() const;

    std::string m_name;
    std::string m_influencingNeed;
    int m_changeThreshold = 0;
    int m_changeInterval = 0;
    int m_requiredLevel = 1;
    std::vector<std::shared_ptr<Spot>> m_spots;
    GameCharacterCallbacks& m_callbacks;
};
