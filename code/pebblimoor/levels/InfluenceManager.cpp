/*
 * Keeps influences pending from their creation until they are applied, and sorts their totals into
 * size classes. The create methods store an entry under a new id and announce it; applyInfluence
 * takes that id back, and applyAllInfluences empties the whole map. The thresholds should be built
 * before anything is announced, since without them every total falls into class 0.
 */
#include "code/pebblimoor/levels/InfluenceManager.h"

#include "code/pebblimoor/AssertSource.h"
#include "code/pebblimoor/ConfigurationSection.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace {
const char* const kAssertSource = "code/pebblimoor/influence";
const char* const kSection = "Influence";
}  // namespace

InfluenceManager::InfluenceManager(GameCharacterCallbacks& callbacks, KZS::Clock& clock)
    : m_callbacks(callbacks), m_nextId(0), m_clickForCoins(clock) {}

void InfluenceManager::init() {
    m_sizes.clear();
    m_clickForCoins.init();
}

bool InfluenceManager::build(qxzorb::QXDictionary* section) {
    if (!buildSizes(section)) return false;
    // getSizeForInfluence stops at the first threshold that fits, which works only on a rising
    // list. An empty list or 10, 20, 20 is therefore refused.
    if (!validateSizes())
        return ConfigurationSection::refuse(kSection, "Sizes", "must rise strictly from at least 0");
    auto* coins = ConfigurationSection::dictionaryOrRefuse(section, kSection, "Coins");
    return coins && m_clickForCoins.build(coins);
}

bool InfluenceManager::buildSizes(qxzorb::QXDictionary* section) {
    m_sizes.clear();
    auto* sizes = ConfigurationSection::arrayOrRefuse(section, kSection, "Sizes");
    if (!sizes) return false;
    for (std::size_t i = 0; i < sizes->count(); ++i) {
        auto* key = dynamic_cast<qxzorb::QXString*>(sizes->objectAtIndex(i));
        QX_ASSERT_IN(kAssertSource, key);
        if (!key) return false;
        m_sizes.push_back(key->intValue());
    }
    return true;
}

bool InfluenceManager::validateSizes() const {
    if (m_sizes.empty() || m_sizes.front() < 0) return false;
    for (std::size_t i = 1; i < m_sizes.size(); ++i) {
        if (m_sizes[i] <= m_sizes[i - 1]) return false;
    }
    return true;
}

std::shared_ptr<Influence> InfluenceManager::addInfluence(const Influence::Influencees& influencees) {
    // The counter is not reset by init, so an id announced before a rebuild is not handed to a new
    // influence while the old one is pending.
    int id = m_nextId++;
    auto influence = std::make_shared<Influence>(id, influencees, m_callbacks);
    m_influences[id] = influence;
    return influence;
}

void InfluenceManager::createInfluence(const Influence::Influencees& influencees) {
    // The influence is stored before it is announced, so a receiver that applies the id at once
    // finds it.
    addInfluence(influencees)->notify(*this);
}

void InfluenceManager::createAutoInfluence(const Influence::Influencees& influencees) {
    addInfluence(influencees)->notifyAuto(*this);
}

bool InfluenceManager::applyInfluence(int influenceId) {
    auto itr = m_influences.find(influenceId);
    QX_ASSERT_IN(kAssertSource, itr != m_influences.end());
    if (itr == m_influences.end()) return false;
    // This copy keeps the influence alive after the erase. Erasing first means a callback that
    // asks for the same id again finds it gone; it also means an influence whose pairs fail is not
    // kept for another try.
    std::shared_ptr<Influence> influence = itr->second;
    m_influences.erase(itr);
    return influence->apply();
}

bool InfluenceManager::applyAllInfluences() {
    if (m_influences.empty()) return false;
    std::map<int, std::shared_ptr<Influence>> pending;
    // After the swap the callbacks work on an empty member map. An influence created by one of
    // them stays pending for later, and nothing they add or remove disturbs the loop below.
    pending.swap(m_influences);
    for (auto& entry : pending) entry.second->apply();
    return true;
}

int InfluenceManager::getSizeForInfluence(int total) const {
    for (std::size_t i = 0; i < m_sizes.size(); ++i) {
        // With thresholds 10, 50, 100 a total of 50 gives 1, 51 gives 2 and 101 falls past the end
        // and gives 3.
        if (m_sizes[i] >= total) return static_cast<int>(i);
    }
    return static_cast<int>(m_sizes.size());
}

int InfluenceManager::getClickForCoinValue() { return m_clickForCoins.getCoinValue(); }
