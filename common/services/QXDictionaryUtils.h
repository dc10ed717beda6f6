#pragma once

#include <map>
#include <string>

namespace qxzorb {
class QXDictionary;
class QXString;
}  // namespace qxzorb

// Reading configuration values out of property-list dictionaries. Every reader reports a
// missing or malformed key with a "Configuration Error" alert naming the key and the
// dictionary, and answers false; the destination is written only for a valid value, so a
// default the caller put there survives an absent optional key.
namespace QXDictUtils {

bool readQXStringFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName,
                                const std::string& key, bool optional, qxzorb::QXString** out);
bool readIntFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName, const std::string& key,
                           bool optional, int& out);
bool readBoolFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName, const std::string& key,
                            bool optional, bool& out);
bool readStringFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName, const std::string& key,
                              bool optional, std::string& out);
bool readFloatFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName, const std::string& key,
                             bool optional, float& out);

// An inner dictionary of numbers, one map entry per inner key (the first of equal keys
// wins). A bad value stops the read; the entries before it stay in the map.
bool readStrToIntDictFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName,
                                    const std::string& key, bool optional, std::map<std::string, int>& out);
bool readStrToFloatDictFromDictionary(qxzorb::QXDictionary* dict, const std::string& dictName,
                                      const std::string& key, bool optional,
                                      std::map<std::string, float>& out);

// Property-list text as a dictionary, through the file "temp.plist" in the documents folder
// (overwritten on every call and left in place); null when the text is not a property list.
qxzorb::QXDictionary* xmlToDictionary(const std::string& text);

}  // namespace QXDictUtils
