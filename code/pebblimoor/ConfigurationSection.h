#pragma once

#include <string>

namespace qxzorb {
class QXArray;
class QXDictionary;
}  // namespace qxzorb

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

// For the refusals that raise no alert of their own: logs that `section` was refused at `key`
// and why, so a refused configuration always names what stopped it. Answers false.
bool refuse(const std::string& section, const std::string& key, const std::string& problem);

// The value under `key` when it is a dictionary (an array); otherwise refuses `section` at it
// and answers null.
qxzorb::QXDictionary* dictionaryOrRefuse(qxzorb::QXDictionary* parent, const std::string& section,
                                         const std::string& key);
qxzorb::QXArray* arrayOrRefuse(qxzorb::QXDictionary* parent, const std::string& section,
                               const std::string& key);

}  // namespace ConfigurationSection
