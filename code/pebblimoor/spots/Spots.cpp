/*
 * Reads a group of spots and switches them on at random as the need they depend on falls. The
 * need's percentage gives a target count, and activateSpots adds activations until the group
 * reaches it or has nothing left to switch on. It never switches spots off when the need recovers.
 * Levels live in the scores looked up by spot id, so the count is worked out afresh from the spots
 * each time.
 */
#include "code/pebblimoor/spots/Spots.h"

#include <algorithm>
#include <cstdlib>

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/GameCharacterCallbacks.h"
#include "code/pebblimoor/spots/GradualSpot.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/ScoresInterface.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

using namespace QXDictUtils;
using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

namespace {

const char* const kAlertTitle = "Spots Configuration Error";

}  // namespace

Spots::Spots(const std::string& name, GameCharacterCallbacks& callbacks)
    : m_name(name), m_callbacks(callbacks) {}

// Reading goes on after a failure, so one run can report several bad keys.
bool Spots::build(qxzorb::QXDictionary* groupDict, KZS::ScoresInterface& scores) {
    bool built =
        readStringFromDictionary(groupDict, m_name, "InfluencedByNeed", kRequiredKey, m_influencingNeed);
    built &= readIntFromDictionary(groupDict, m_name, "ChangeThreshold", kRequiredKey, m_changeThreshold);
    built &= readIntFromDictionary(groupDict, m_name, "ChangeInterval", kRequiredKey, m_changeInterval);
    built &= readIntFromDictionary(groupDict, m_name, "RequiredLevel", kOptionalKey, m_requiredLevel);
    // The field starts at 0, so a missing key ends up here as well.
    if (m_changeInterval == 0) {
        // The interval divides the need's fall below the threshold.
        KZS::qx_alert_user(kAlertTitle, "ChangeInterval of " + m_name + " must not be 0\n");
        built = false;
    }
    built &= buildSpots(groupDict, scores);
    if (!built) KZS::qx_alert_user(kAlertTitle, "Error reading or missing keys for " + m_name + "\n");
    return built;
}

bool Spots::buildSpots(qxzorb::QXDictionary* groupDict, KZS::ScoresInterface& scores) {
    auto* spots = dynamic_cast<qxzorb::QXArray*>(groupDict->objectForKey("Spots"));
    if (!spots) return false;
    for (std::size_t index = 0; index < spots->count(); ++index) {
        auto* spotDict = dynamic_cast<qxzorb::QXDictionary*>(spots->objectAtIndex(index));
        QX_ASSERT(spotDict);
        if (!spotDict || !buildSpot(spotDict, scores)) return false;
    }
    return true;
}

bool Spots::buildSpot(qxzorb::QXDictionary* spotDict, KZS::ScoresInterface& scores) {
    std::string spotId;
    if (!readStringFromDictionary(spotDict, m_name, "Name", kRequiredKey, spotId)) return false;
    bool gradual = false;
    readBoolFromDictionary(spotDict, m_name, "IsGradual", kOptionalKey, gradual);
    // The spot's name doubles as the id of its score, which must therefore be registered before
    // the build.
    KZS::ScoreInterface* levelScore = scores.getScore(spotId);
    // A spot without its level score would have nothing to keep its level in.
    if (!levelScore) return false;
    std::shared_ptr<Spot> spot = gradual ? std::make_shared<GradualSpot>(spotId, *levelScore, m_callbacks)
                                         : std::make_shared<Spot>(spotId, *levelScore, m_callbacks);
    if (!spot->build(spotDict)) return false;
    m_spots.push_back(spot);
    return true;
}

void Spots::activateSpots(int level) {
    if (m_influencingNeed.empty() || level < m_requiredLevel) return;
    int target = getActivationTarget();
    // Needed before the loop, which activates once before it compares the count.
    if (getActivationCount() >= target) return;
    while (activateSpot() && getActivationCount() < target) {
    }
}

// Gives one activation at the threshold and one more per full interval below it. With threshold 80
// and interval 20, 81 percent gives 19 / 20 = 0, 80 gives 20 / 20 = 1, 61 gives 39 / 20 = 1 and 60
// gives 40 / 20 = 2.
int Spots::getActivationTarget() const {
    int percent = m_callbacks.getNeedValueInPercents(m_influencingNeed);
    return (m_changeThreshold + m_changeInterval - percent) / m_changeInterval;
}

bool Spots::activateSpot() {
    // Guarantees that the redraw below can end. It also covers an empty group, for which all_of is
    // true, so the modulo never divides by 0.
    if (isFullyOn()) return false;
    std::size_t index = static_cast<std::size_t>(lrand48()) % m_spots.size();
    while (m_spots[index]->isActivated()) index = static_cast<std::size_t>(lrand48()) % m_spots.size();
    return m_spots[index]->activate();
}

bool Spots::isFullyOn() const {
    return std::all_of(m_spots.begin(), m_spots.end(), [](const auto& spot) { return spot->isActivated(); });
}

void Spots::reloadSpots() const {
    for (const auto& spot : m_spots) {
        if (spot->isActive()) spot->notifyActivate();
    }
}

bool Spots::isActive() const { return getActivationCount() > 0; }

// A plain spot adds at most 1, a gradual one its level: a plain spot that is on and a gradual one
// at level 2 make 3.
int Spots::getActivationCount() const {
    int count = 0;
    for (const auto& spot : m_spots) count += spot->getActivationCount();
    return count;
}

Spot* Spots::findSpot(const std::string& spotId) const {
    auto itr = std::find_if(m_spots.begin(), m_spots.end(),
                            [&spotId](const auto& spot) { return spot->getId() == spotId; });
    return itr == m_spots.end() ? nullptr : itr->get();
}
