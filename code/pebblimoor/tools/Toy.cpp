/*
 * Reads one toy's settings from a property-list dictionary and answers questions about them,
 * chiefly how far a number of interactions moves a need. The build step fills the fields through
 * the shared dictionary readers and walks two nested tables, sounds by event and points by need
 * and interaction. Until it has run, the getters answer with the defaults from the class. Whether
 * the toy is won isn't kept here but read from and written to the score passed in at construction.
 */
#include "code/pebblimoor/tools/Toy.h"

#include <algorithm>

#include "code/pebblimoor/ConfigurationSection.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/ScoreInterface.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

using namespace QXDictUtils;
using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

namespace {

// Caps the points before the multiplier is applied, so the final influence can exceed 40: with a
// multiplier of 1.5 the ceiling is 60.
const float kInfluenceCap = 40.0f;

}  // namespace

// The score is kept by reference and must outlive the toy.
Toy::Toy(const std::string& id, KZS::ScoreInterface& wonScore) : m_id(id), m_wonScore(wonScore) {}

bool Toy::build(qxzorb::QXDictionary* toyDict) {
    QX_ASSERT(toyDict);
    if (!toyDict) return false;
    // The results are joined with &=, which doesn't short-circuit: every reader runs even after a
    // failure, so one load reports all the bad keys.
    bool built = readIntFromDictionary(toyDict, m_id, "WonAtLevel", kRequiredKey, m_wonAtLevel);
    built &=
        readFloatFromDictionary(toyDict, m_id, "InfluenceMultiplier", kRequiredKey, m_influenceMultiplier);
    built &= readFloatFromDictionary(toyDict, m_id, "RotateX", kOptionalKey, m_rotateAccordingToX);
    built &= readBoolFromDictionary(toyDict, m_id, "IsCatchable", kOptionalKey, m_catchable);
    built &= readStringFromDictionary(toyDict, m_id, "PhysicsDefs", kRequiredKey, m_physicsFile);
    built &= readStringFromDictionary(toyDict, m_id, "Particles", kOptionalKey, m_particles);
    built &= buildSounds(toyDict);
    built &= buildInfluences(toyDict);
    if (!built) alert("Missing attributes for " + m_id + "\n");
    return built;
}

bool Toy::buildSounds(qxzorb::QXDictionary* toyDict) {
    qxzorb::QXObject* value = toyDict->objectForKey("Sounds");
    // A toy without sounds is valid; only a value of the wrong kind fails the build.
    if (!value) return true;
    auto* soundsDict = dynamic_cast<qxzorb::QXDictionary*>(value);
    if (!soundsDict) {
        alert("Sounds key for " + m_id + " is not a dictionary\n");
        return false;
    }
    for (const std::string& event : soundsDict->keys()) {
        std::string file;
        if (!readStringFromDictionary(soundsDict, m_id, event, kOptionalKey, file)) {
            alert("Error reading " + event + " key for " + m_id);
            // A sound that can't be read is skipped and the rest still load, unlike a bad
            // influence, which fails the whole toy.
            continue;
        }
        m_sounds[event] = file;
    }
    return true;
}

bool Toy::buildInfluences(qxzorb::QXDictionary* toyDict) {
    qxzorb::QXObject* value = toyDict->objectForKey("NeedInfluences");
    // No alert is raised here; the closing one in build covers the missing table.
    if (!value) return false;
    auto* influencesDict = dynamic_cast<qxzorb::QXDictionary*>(value);
    if (!influencesDict) {
        alert("NeedInfluences key for " + m_id + " is not a dictionary");
        return false;
    }
    for (const std::string& needId : influencesDict->keys()) {
        // The cast turns both a null and a value of another kind into null, so one check handles
        // both.
        auto* interactionsDict = dynamic_cast<qxzorb::QXDictionary*>(influencesDict->objectForKey(needId));
        if (!interactionsDict) {
            alert("All toy NeedInfluences nodes must be dictionaries, but " + needId + " isn't");
            return false;
        }
        // operator[] creates the need's inner map first and it is then filled in place, so a
        // failure leaves the entries read so far.
        if (!buildInteractions(needId, interactionsDict, m_needInfluences[needId])) return false;
    }
    return true;
}

bool Toy::buildInteractions(const std::string& needId, qxzorb::QXDictionary* interactionsDict,
                            Interactions& interactions) {
    for (const std::string& interaction : interactionsDict->keys()) {
        auto* points = dynamic_cast<qxzorb::QXString*>(interactionsDict->objectForKey(interaction));
        if (!points) {
            alert("Error reading " + interaction + " key in " + needId + " for " + m_id);
            return false;
        }
        interactions[interaction] = points->floatValue();
    }
    return true;
}

void Toy::alert(const std::string& text) const { KZS::qx_alert_user("Toys Configuration Error", text); }

const std::string& Toy::getId() const { return m_id; }

// Any value above zero counts as won, not just the 1 that win() stores.
bool Toy::isWon() const { return m_wonScore.getValue() > 0; }

void Toy::win() { m_wonScore.setValue(1); }

int Toy::getWonAtLevel() const { return m_wonAtLevel; }

float Toy::getRotateAccordingToX() const { return m_rotateAccordingToX; }

bool Toy::isCatchable() const { return m_catchable; }

const std::string& Toy::getPhysicsFile() const { return m_physicsFile; }

const std::string& Toy::getParticles() const { return m_particles; }

std::string Toy::getSound(const std::string& event) const {
    auto itr = m_sounds.find(event);
    return itr == m_sounds.end() ? std::string() : itr->second;
}

// With 12.5 points each, 3 interactions give 37.5, and a multiplier of 1.5 makes 56.25, returned
// as 56. A fourth gives 50, capped to 40, so 60. Only the upper side is limited: negative points
// pass through uncapped.
int Toy::getInfluenceOnNeed(const std::string& needId, const std::string& interaction, int count) const {
    float points = static_cast<float>(count) * getInfluencePerInteraction(needId, interaction);
    return static_cast<int>(std::min(points, kInfluenceCap) * getInfluenceMultiplier());
}

float Toy::getInfluenceMultiplier() const { return m_influenceMultiplier; }

// An unknown need or interaction counts as 0 points. find() is used since operator[] would insert
// an entry and can't be called on a const map.
float Toy::getInfluencePerInteraction(const std::string& needId, const std::string& interaction) const {
    auto need = m_needInfluences.find(needId);
    if (need == m_needInfluences.end()) return 0.0f;
    auto points = need->second.find(interaction);
    return points == need->second.end() ? 0.0f : points->second;
}
