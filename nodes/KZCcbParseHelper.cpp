/*
 * Takes recognised entries out of a string list, leaving the rest in their order for later calls.
 * Both pop functions copy the matches first and erase them afterwards, so the list never changes
 * while it is being walked. The group form also unpacks each group item into its single entries.
 */
#include "nodes/KZCcbParseHelper.h"

#include <algorithm>
#include <sstream>

namespace KZCcbParseHelper {

namespace {

// Erases by value, so every copy of a taken item goes; the pop functions have collected each copy
// by then, and duplicates are not lost.
void removeEvery(StringList& list, const StringList& taken) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::string& item) {
                                  return std::find(taken.begin(), taken.end(), item) != taken.end();
                              }),
               list.end());
}

// The pieces of one group item: prefix and closer cut off, split at ';'.
StringList groupPieces(const std::string& item, const std::string& prefix, const std::string& closer) {
    // Callers must have checked the prefix: substr throws when it starts past the end.
    std::string inner = item.substr(prefix.size());
    // The closer is cut by its length, and min() keeps the subtraction from wrapping when less is
    // left. With prefix "p(" and closer ")", "p(a;b)" leaves "a;b", which gives "a" and "b".
    inner.erase(inner.size() - std::min(inner.size(), closer.size()));
    return split(inner, ';');
}

}  // namespace

bool comparePrefix(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool compareSuffix(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

StringList split(const std::string& s, char sep) {
    StringList pieces;
    std::istringstream lines(s);
    for (std::string piece; std::getline(lines, piece, sep);) pieces.push_back(piece);
    return pieces;
}

std::string removeSuffix(const std::string& s, const std::string& suffix) {
    const std::size_t at = s.find(suffix);
    return at == std::string::npos ? s : s.substr(0, at);
}

StringList popFromList(StringList& list, const std::string& key) {
    StringList taken;
    for (const std::string& item : list) {
        if (item.find(key) != std::string::npos) taken.push_back(item);
    }
    removeEvery(list, taken);
    return taken;
}

StringList popFromListNew(StringList& list, const std::string& suffix, const std::string& prefix,
                          const std::string& closer) {
    StringList items;
    StringList groups;
    for (const std::string& item : list) {
        // The prefix is tested first, so an item that fits both forms is unpacked as a group, not
        // answered whole.
        if (!prefix.empty() && comparePrefix(item, prefix)) {
            groups.push_back(item);
        } else if (!suffix.empty() && compareSuffix(item, suffix)) {
            items.push_back(item);
        }
    }
    removeEvery(list, items);
    removeEvery(list, groups);
    for (const std::string& group : groups) {
        for (const std::string& piece : groupPieces(group, prefix, closer)) items.push_back(piece);
    }
    return items;
}

}  // namespace KZCcbParseHelper
