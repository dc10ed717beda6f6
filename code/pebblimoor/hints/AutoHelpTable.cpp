/*
 * Maps names to their own hint settings and answers delays from them. build creates one AutoHelp
 * per key, and the delay getters go through findAutoHelp, which asserts on a missing name, so
 * callers ask doesSpecificAutoHelpExists first. build does not clear old entries; init does.
 */
#include "code/pebblimoor/hints/AutoHelpTable.h"

#include "code/pebblimoor/ConfigurationSection.h"
#include "code/pebblimoor/hints/AutoHelp.h"
#include "kzs/diagnostics/Alert.h"
#include "qxzorb/QXDictionary.h"

AutoHelpTable::AutoHelpTable(GameCharacterCallbacks& callbacks, const std::string& alertTitle)
    : m_callbacks(callbacks), m_alertTitle(alertTitle) {}

void AutoHelpTable::init() { m_autoHelps.clear(); }

bool AutoHelpTable::build(qxzorb::QXDictionary* section) {
    if (!ConfigurationSection::hasEntries(section)) return false;
    for (const std::string& name : section->keys()) {
        qxzorb::QXDictionary* entryDict = ConfigurationSection::entry(section, name, m_alertTitle, "tool");
        if (!entryDict) return false;
        auto autoHelp = std::make_shared<AutoHelp>(m_callbacks);
        // The first entry that fails ends the build, and the entries stored before it stay in the
        // map.
        if (!autoHelp->build(entryDict)) return false;
        m_autoHelps[name] = autoHelp;
    }
    return true;
}

bool AutoHelpTable::doesSpecificAutoHelpExists(const std::string& name) const {
    return m_autoHelps.count(name) > 0;
}

AutoHelp* AutoHelpTable::findAutoHelp(const std::string& name) const {
    auto itr = m_autoHelps.find(name);
    QX_ASSERT(itr != m_autoHelps.end());
    // The table keeps ownership; the pointer must not be held across init or a rebuild.
    return itr == m_autoHelps.end() ? nullptr : itr->second.get();
}

int AutoHelpTable::getInitialDelay(const std::string& name) const {
    const AutoHelp* autoHelp = findAutoHelp(name);
    return autoHelp ? autoHelp->getInitialDelay() : -1;
}

int AutoHelpTable::getPeriodicDelay(const std::string& name) const {
    const AutoHelp* autoHelp = findAutoHelp(name);
    return autoHelp ? autoHelp->getPeriodicDelay() : -1;
}
