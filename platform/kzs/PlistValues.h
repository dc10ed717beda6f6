#pragma once

#include <string>

namespace qxzorb {
class QXDictionary;
}

namespace KZS {

// Typed access to the entries of property-list dictionaries, whose scalars are all text.
class PlistValues {
public:
    // The dictionary under the key; null when absent or of another kind.
    static const qxzorb::QXDictionary* dictionaryAt(const qxzorb::QXDictionary& dictionary,
                                                    const std::string& key);
    // False, leaving `text` alone, when the key is absent or holds no scalar.
    static bool textAt(const qxzorb::QXDictionary& dictionary, const std::string& key, std::string& text);
    static bool intAt(const qxzorb::QXDictionary& dictionary, const std::string& key, int& value);
    static bool floatAt(const qxzorb::QXDictionary& dictionary, const std::string& key, float& value);
    static bool boolAt(const qxzorb::QXDictionary& dictionary, const std::string& key, bool& value);

    static void setText(qxzorb::QXDictionary& dictionary, const std::string& key, const std::string& text);
    // A new empty dictionary put under the key, owned by `dictionary`.
    static qxzorb::QXDictionary& addDictionary(qxzorb::QXDictionary& dictionary, const std::string& key);
};

}  // namespace KZS
