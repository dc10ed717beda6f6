#pragma once

#include <string>

namespace qxzorb {
class QXDictionary;
}

// The shape shared by the model's configuration sections: a dictionary of named entries,
// each a dictionary of keys read through QXDictUtils.
namespace ConfigurationSection {

// Whether a key may be absent, in the form the QXDictUtils readers take it.
constexpr bool kOptionalKey = true;
constexpr bool kRequiredKey = false;

// True when the section exists and lists at least one entry (a missing section is a
// caller error and asserts).
bool hasEntries(qxzorb::QXDictionary* section);

// The entry under `key` when it is a dictionary. Otherwise alerts `title` with "All <nodes>
// nodes must be dictionaries, but <key> isn't" and answers null.
qxzorb::QXDictionary* entry(qxzorb::QXDictionary* section, const std::string& key, const std::string& title,
                            const std::string& nodes);

}  // namespace ConfigurationSection
