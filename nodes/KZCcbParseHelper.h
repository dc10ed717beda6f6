#pragma once

#include <string>
#include <vector>

// The string functions behind the sound node's action lists.
namespace KZCcbParseHelper {

using StringList = std::vector<std::string>;

// Whether s is at least as long as prefix and begins with it.
bool comparePrefix(const std::string& s, const std::string& prefix);
// Whether s is at least as long as suffix and ends with it.
bool compareSuffix(const std::string& s, const std::string& suffix);
// The pieces of s read as lines ending at sep: "" gives none, a trailing sep adds no
// empty piece, an empty piece between two seps counts.
StringList split(const std::string& s, char sep);
// s cut before the first occurrence of suffix; s itself when suffix does not occur.
std::string removeSuffix(const std::string& s, const std::string& suffix);
// Takes every item that contains key out of list, answering them in list order.
StringList popFromList(StringList& list, const std::string& key);
// Takes out of list every item ending with suffix and every group item prefix + "a;b" +
// closer; answers the suffix items, then the pieces of the groups. An empty suffix or
// prefix matches nothing.
StringList popFromListNew(StringList& list, const std::string& suffix, const std::string& prefix,
                          const std::string& closer);

}  // namespace KZCcbParseHelper
