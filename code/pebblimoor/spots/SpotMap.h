#pragma once

#include <map>
#include <memory>
#include <string>

class GameCharacterCallbacks;
class Spot;
class Spots;
namespace KZS {
class ScoresInterface;
}
namespace qxzorb {
class QXDictionary;
}

// Every spot group by name. Operations taking a spot id act on the spot in the first group,
// in name order, that holds it.
class SpotMap {
public:
    explicit SpotMap(GameCharacterCallbacks& callbacks);

    void init();
    bool build(qxzorb::QXDictionary* spots, KZS::ScoresInterface& scores);

    void activateSpots(int level);
    bool activateSpot(const std::string& spotId);
    void reloadSpots() const;
    void increaseSpotLevel(const std::string& spotId);
    void decreaseSpotLevel(const std::string& spotId);
    bool isSpotActive(const std::string& spotId) const;
    bool spotGroupExists(const std::string& group) const;
    bool isSpotGroupActive(const std::string& group) const;
    int getSpotSensitivity(const std::string& spotId) const;
    int getSpotLevel(const std::string& spotId) const;
    bool spotExists(const std::string& spotId) const;

private:
    using Groups = std::map<std::string, std::shared_ptr<Spots>>;

    Groups::const_iterator findGroupHolding(const std::string& spotId) const;
    Spot* findSpot(const std::string& spotId) const;

    Groups m_spotss;
    GameCharacterCallbacks& m_callbacks;
};
