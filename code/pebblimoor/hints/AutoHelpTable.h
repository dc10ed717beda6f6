#pragma once

#include <map>
#include <memory>
#include <string>

class AutoHelp;
class GameCharacterCallbacks;
namespace qxzorb {
class QXDictionary;
}

// Hint settings that replace the general ones for particular names (locations or tools),
// one AutoHelp dictionary per name.
class AutoHelpTable {
public:
    void init();
    bool build(qxzorb::QXDictionary* section);

    bool doesSpecificAutoHelpExists(const std::string& name) const;
    // The name's entry; asserts and answers null for a name without one.
    AutoHelp* findAutoHelp(const std::string& name) const;
    // The entry's delays with its own expiry level; -1 for a name without an entry.
    int getInitialDelay(const std::string& name) const;
    int getPeriodicDelay(const std::string& name) const;

protected:
    // The alert title names the section.
    AutoHelpTable(GameCharacterCallbacks& callbacks, const std::string& alertTitle);
    ~AutoHelpTable() = default;

private:
    std::map<std::string, std::shared_ptr<AutoHelp>> m_autoHelps;
    GameCharacterCallbacks& m_callbacks;
    std::string m_alertTitle;
};
