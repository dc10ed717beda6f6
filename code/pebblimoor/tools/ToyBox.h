#pragma once

#include <map>
#include <memory>
#include <string>

#include "code/pebblimoor/tools/InfluenceStreak.h"

class GameCharacterCallbacks;
class Toy;
namespace KZS {
class ScoresInterface;
}
namespace qxzorb {
class QXDictionary;
}

// The toys by id and the play streak that wears down a toy's effect when the same toy is
// played again and again.
class ToyBox {
public:
    explicit ToyBox(GameCharacterCallbacks& callbacks);

    void init();  // empties the box; the streak stays
    bool build(qxzorb::QXDictionary* toys, KZS::ScoresInterface& scores);

    bool isToyWon(const std::string& toyId) const;
    void winToy(const std::string& toyId);
    float getToyRotateAccordingToX(const std::string& toyId) const;
    bool isToyCatchable(const std::string& toyId) const;
    std::string getToyPhysicsFile(const std::string& toyId) const;
    std::string getToyParticles(const std::string& toyId) const;
    std::string getToySound(const std::string& toyId, const std::string& event) const;
    // The toy's influence times the character's reduction rate for the streak, rounded up.
    int getToyInfluenceOnNeed(const std::string& toyId, const std::string& needId,
                              const std::string& interaction, int count) const;
    std::string getToyIdWonAtThisLevel(int level) const;
    bool playToy(const std::string& toyId);
    // The character's reduction rate for the current play streak.
    float getInfluenceReductionRate() const;

private:
    Toy* findToy(const std::string& toyId) const;

    std::map<std::string, std::shared_ptr<Toy>> m_toys;
    InfluenceStreak m_streak;
    GameCharacterCallbacks& m_callbacks;
};
