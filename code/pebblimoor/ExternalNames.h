#pragma once

#include <map>
#include <string>

namespace qxzorb {
class QXDictionary;
}

// Replaces configured texts in texts shown to the player ("ExternalNames" section).
class ExternalNames {
public:
    bool build(qxzorb::QXDictionary* names);
    // Replaces every occurrence of every configured text, in key order; false (text left
    // alone) when nothing is configured.
    bool applyFilter(std::string& text) const;
    // Replaces every occurrence left to right; a replacement is never searched again, and
    // an empty text to replace changes nothing.
    static void replaceStringInline(std::string& text, const std::string& from, const std::string& to);

private:
    bool m_configured = false;
    std::map<std::string, std::string> m_replacements;
};
