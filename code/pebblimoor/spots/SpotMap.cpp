/*
 * Holds the spot groups and routes each call either to all of them or to the one that holds a
 * given spot id. build creates the groups, and later calls find a spot by asking the groups in
 * turn. An id that no group holds raises an assertion in findSpot and then gives a neutral result:
 * false, 0 or no action.
 */
#include "code/pebblimoor/spots/SpotMap.h"

#include <algorithm>

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/spots/Spot.h"
#include "code/pebblimoor/spots/Spots.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXDictionary.h"

SpotMap::SpotMap(GameCharacterCallbacks& callbacks) : m_callbacks(callbacks) {}

void SpotMap::init() { m_spotss.clear(); }

// Adds to the map without clearing it; init does that. A missing or empty section fails, and so
// does the first bad group, with the groups before it already stored.
bool SpotMap::build(qxzorb::QXDictionary* spots, KZS::ScoresInterface& scores) {
    if (!ConfigurationSection::hasEntries(spots)) return false;
    for (const std::string& group : spots->keys()) {
        qxzorb::QXDictionary* groupDict =
            ConfigurationSection::entry(spots, group, "Spots Configuration Error", "spot");
        if (!groupDict) return false;
        auto groupSpots = std::make_shared<Spots>(group, m_callbacks);
        if (!groupSpots->build(groupDict, scores)) return false;
        m_spotss[group] = groupSpots;
    }
    return true;
}

void SpotMap::activateSpots(int level) {
    for (auto& group : m_spotss) group.second->activateSpots(level);
}

bool SpotMap::activateSpot(const std::string& spotId) {
    Spot* spot = findSpot(spotId);
    return spot && spot->activate();
}

void SpotMap::reloadSpots() const {
    for (const auto& group : m_spotss) group.second->reloadSpots();
}

void SpotMap::increaseSpotLevel(const std::string& spotId) {
    if (Spot* spot = findSpot(spotId)) spot->increaseLevel();
}

void SpotMap::decreaseSpotLevel(const std::string& spotId) {
    if (Spot* spot = findSpot(spotId)) spot->decreaseLevel();
}

bool SpotMap::isSpotActive(const std::string& spotId) const {
    const Spot* spot = findSpot(spotId);
    return spot && spot->isActive();
}

bool SpotMap::spotGroupExists(const std::string& group) const { return m_spotss.count(group) > 0; }

// An unknown group raises an assertion here, so ask spotGroupExists first when the name may be
// absent.
bool SpotMap::isSpotGroupActive(const std::string& group) const {
    auto itr = m_spotss.find(group);
    QX_ASSERT(itr != m_spotss.end());
    return itr != m_spotss.end() && itr->second->isActive();
}

int SpotMap::getSpotSensitivity(const std::string& spotId) const {
    const Spot* spot = findSpot(spotId);
    return spot ? spot->getSensitivity() : 0;
}

int SpotMap::getSpotLevel(const std::string& spotId) const {
    const Spot* spot = findSpot(spotId);
    return spot ? spot->getLevel() : 0;
}

// Goes through findGroupHolding, not findSpot, because asking about an unknown id is legitimate
// here and must not assert.
bool SpotMap::spotExists(const std::string& spotId) const {
    return findGroupHolding(spotId) != m_spotss.end();
}

SpotMap::Groups::const_iterator SpotMap::findGroupHolding(const std::string& spotId) const {
    return std::find_if(m_spotss.begin(), m_spotss.end(),
                        [&spotId](const auto& group) { return group.second->findSpot(spotId) != nullptr; });
}

// The pointer is borrowed from the group, so it must not be kept beyond init or a rebuild.
Spot* SpotMap::findSpot(const std::string& spotId) const {
    auto itr = findGroupHolding(spotId);
    QX_ASSERT(itr != m_spotss.end());
    return itr == m_spotss.end() ? nullptr : itr->second->findSpot(spotId);
}
