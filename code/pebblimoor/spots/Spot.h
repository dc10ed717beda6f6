#pragma once

#include <string>

class GameCharacterCallbacks;
namespace KZS {
class ScoreInterface;
}
namespace qxzorb {
class QXDictionary;
}

// A mark on the pet's body whose level lives in the score named by the spot; visible while
// the level is above 0. A plain spot switches fully on in one activation.
class Spot {
public:
    Spot(const std::string& id, KZS::ScoreInterface& levelScore, GameCharacterCallbacks& callbacks);
    virtual ~Spot() = default;

    // Sensitivity and number of levels back to 1.
    virtual void init();
    virtual bool build(qxzorb::QXDictionary* spotDict);
    virtual bool activate();
    virtual void increaseLevel();
    virtual void decreaseLevel();
    virtual int getLevel() const;
    virtual bool isActive() const;
    virtual bool isActivated() const;  // fully on
    virtual int getActivationCount() const;
    virtual const std::string& getId() const;
    virtual int getSensitivity() const;
    int getNumberOfLevels() const;
    // Posts "ActivateSpot" with the spot's id and current level.
    virtual void notifyActivate() const;

protected:
    KZS::ScoreInterface& m_levelScore;

private:
    std::string m_id;
    int m_sensitivity = 1;
    int m_numberOfLevels = 1;
    GameCharacterCallbacks& m_callbacks;
};
