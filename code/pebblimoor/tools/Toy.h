#pragma once

#include <map>
#include <string>

namespace KZS {
class ScoreInterface;
}
namespace qxzorb {
class QXDictionary;
}

// One plaything the pet can be given once won: its files, its sounds and how each kind of
// interaction with it feeds each need. The won state lives in the score named by the toy.
class Toy {
public:
    Toy(const std::string& id, KZS::ScoreInterface& wonScore);

    bool build(qxzorb::QXDictionary* toyDict);

    const std::string& getId() const;
    bool isWon() const;
    void win();
    int getWonAtLevel() const;
    float getRotateAccordingToX() const;
    bool isCatchable() const;
    const std::string& getPhysicsFile() const;
    const std::string& getParticles() const;
    std::string getSound(const std::string& event) const;
    // min(count x points, 40) x multiplier, cut toward zero; single precision throughout.
    int getInfluenceOnNeed(const std::string& needId, const std::string& interaction, int count) const;
    float getInfluencePerInteraction(const std::string& needId, const std::string& interaction) const;
    float getInfluenceMultiplier() const;

private:
    using Interactions = std::map<std::string, float>;

    bool buildSounds(qxzorb::QXDictionary* toyDict);
    bool buildInfluences(qxzorb::QXDictionary* toyDict);
    bool buildInteractions(const std::string& needId, qxzorb::QXDictionary* interactionsDict,
                           Interactions& interactions);
    void alert(const std::string& text) const;

    std::string m_id;
    int m_wonAtLevel = 0;
    float m_influenceMultiplier = 1.0f;
    float m_rotateAccordingToX = 0.0f;
    bool m_catchable = false;
    std::string m_physicsFile;
    std::string m_particles;
    std::map<std::string, std::string> m_sounds;
    std::map<std::string, Interactions> m_needInfluences;
    KZS::ScoreInterface& m_wonScore;
};
