/*
 * Builds a mission from its configuration dictionary and finds the phase that suits a player's
 * level. build() fills the mission's own fields first and then the phases, in configuration order;
 * a phase's position in that list is the id the lookups return and getPhase() takes. The lookups
 * by level scan the whole list, so the phases need not be sorted. The two list finders share one
 * filter, which pairs every phase it keeps with its id.
 */
#include "code/pebblimoor/missions/Mission.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/missions/RandomShuffle.h"
#include "common/services/QXDictionaryUtils.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"

using ConfigurationSection::kOptionalKey;
using ConfigurationSection::kRequiredKey;

namespace {
const char* const kLabel = "Mission";
}

Mission::Mission() : m_priorityFlag(false) {}

// A missing Description, Parameters or Phases fails the mission without an alert of its
// own (only a log line naming it); a missing key is alerted once every phase has built.
bool Mission::build(qxzorb::QXDictionary* mission) {
    bool keysRead = QXDictUtils::readStringFromDictionary(mission, kLabel, "Type", kRequiredKey, m_type);
    // Read ahead of the section checks, because section() puts the id into the name a refusal
    // gives.
    keysRead &= QXDictUtils::readStringFromDictionary(mission, kLabel, "ID", kRequiredKey, m_id);
    keysRead &=
        QXDictUtils::readStringFromDictionary(mission, kLabel, "RewardType", kRequiredKey, m_rewardType);
    keysRead &= QXDictUtils::readStringFromDictionary(mission, kLabel, "SkipType", kRequiredKey, m_skipType);
    keysRead &=
        QXDictUtils::readBoolFromDictionary(mission, kLabel, "PriorityFlag", kOptionalKey, m_priorityFlag);

    auto* description = ConfigurationSection::dictionaryOrRefuse(mission, section(), "Description");
    if (!description) return false;
    keysRead &=
        QXDictUtils::readStringFromDictionary(description, "Description", "Text", kRequiredKey, m_text);
    // Parameters lies inside Description, not beside it.
    auto* parameters = ConfigurationSection::dictionaryOrRefuse(description, section(), "Parameters");
    if (!parameters) return false;
    keysRead &= QXDictUtils::readStringFromDictionary(parameters, "Parameters", "Tool", kOptionalKey, m_tool);
    keysRead &=
        QXDictUtils::readStringFromDictionary(parameters, "Parameters", "Category", kOptionalKey, m_category);
    keysRead &=
        QXDictUtils::readStringFromDictionary(parameters, "Parameters", "Scene", kOptionalKey, m_scene);

    if (!buildPhases(mission)) return false;
    if (!keysRead) KZS::qx_alert_user("Mission Configuration Error", "Missing attributes\n");
    return keysRead;
}

// Adds to m_phases without clearing it, so build() is meant for a fresh Mission.
bool Mission::buildPhases(qxzorb::QXDictionary* mission) {
    auto* phases = ConfigurationSection::arrayOrRefuse(mission, section(), "Phases");
    if (!phases) return false;
    for (std::size_t i = 0; i < phases->count(); ++i) {
        auto* phaseDict = dynamic_cast<qxzorb::QXDictionary*>(phases->objectAtIndex(i));
        if (!phaseDict) {
            KZS::qx_assert(__FILE__, __LINE__, "key");
            // A skipped entry takes no id: if the second of three is not a dictionary, the third
            // becomes phase 1.
            continue;
        }
        auto phase = std::make_shared<MissionPhases>();
        if (!phase->build(phaseDict)) return false;
        m_phases.push_back(phase);
    }
    return true;
}

std::string Mission::section() const { return std::string(kLabel) + " " + m_id; }

std::string Mission::getType() const { return m_type; }

std::string Mission::getId() const { return m_id; }

std::string Mission::getTextDescription() const { return m_text; }

std::string Mission::getTool() const { return m_tool; }

std::string Mission::getCategory() const { return m_category; }

std::string Mission::getScene() const { return m_scene; }

std::string Mission::getRewardType() const { return m_rewardType; }

std::string Mission::getSkipType() const { return m_skipType; }

bool Mission::getPriorityFlag() const { return m_priorityFlag; }

std::shared_ptr<MissionPhases> Mission::getPhase(int phaseId) const {
    // An id of -1, which choosePhase() can return for no phase, gives null just as one past the
    // end does.
    if (phaseId < 0 || static_cast<std::size_t>(phaseId) >= m_phases.size()) return nullptr;
    return m_phases[phaseId];
}

int Mission::getMinPhaseLevel() const {
    const int id = getMinPhaseId();
    // getMinPhaseId() answers 0 for an empty list too, so emptiness is tested before the index is
    // used.
    return m_phases.empty() ? -1 : m_phases[id]->getMinLevel();
}

// The strict comparison keeps the first of equals: minimum levels 5, 2, 2 give phase 1.
int Mission::getMinPhaseId() const {
    int found = 0;
    for (std::size_t i = 1; i < m_phases.size(); ++i)
        if (m_phases[i]->getMinLevel() < m_phases[found]->getMinLevel()) found = static_cast<int>(i);
    return found;
}

// With minimum levels 1, 5 and 9, level 6 gives phase 1. The maximum level is not looked at, so
// the phase may already be closed at this level.
int Mission::getMaxPhaseId(int level) const {
    int found = -1;
    for (std::size_t i = 0; i < m_phases.size(); ++i) {
        const int minLevel = m_phases[i]->getMinLevel();
        if (minLevel > level) continue;
        if (found < 0 || minLevel > m_phases[found]->getMinLevel()) found = static_cast<int>(i);
    }
    return found < 0 ? 0 : found;
}

Mission::PhaseList Mission::findPhasesInRange(int level, bool shuffle) const {
    return phasesWhere([level](const MissionPhases& phase) { return phase.isOpenAt(level); }, shuffle);
}

// Ignores the maximum level, unlike findPhasesInRange().
Mission::PhaseList Mission::findPhasesBelow(int level) const {
    return phasesWhere([level](const MissionPhases& phase) { return phase.getMinLevel() <= level; }, true);
}

template <typename Keep>
Mission::PhaseList Mission::phasesWhere(Keep keep, bool shuffle) const {
    PhaseList found;
    for (std::size_t i = 0; i < m_phases.size(); ++i)
        if (keep(*m_phases[i])) found.emplace_back(m_phases[i], static_cast<int>(i));
    // Each id was paired with its phase before the shuffle, so it still fits getPhase()
    // afterwards.
    if (shuffle) RandomShuffle::shuffle(found.begin(), found.end());
    return found;
}
