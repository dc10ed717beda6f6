/*
 * Reads and writes dictionary entries whose scalars are stored as QXString objects. The typed
 * readers share scalarAt(), differing only in the QXString conversion they pass in, and report
 * absence by their result so that callers can preset a default. The writers create an object, hand
 * it to the dictionary and drop their own reference.
 */
#include "kzs/PlistValues.h"

#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace KZS {

namespace {
// Reads the scalar at key into value through read; false, value untouched, when there is none.
template <typename T, typename Read>
bool scalarAt(const qxzorb::QXDictionary& dictionary, const std::string& key, T& value, Read read) {
    // The cast gives null for a missing key as well as for a nested dictionary or other kind, so
    // both end in false.
    const auto* scalar = dynamic_cast<const qxzorb::QXString*>(dictionary.objectForKey(key));
    if (!scalar) return false;
    // Whether the text suits the type is not checked here: any QXString counts as found, and the
    // conversion decides the value.
    value = (scalar->*read)();
    return true;
}
}  // namespace

const qxzorb::QXDictionary* PlistValues::dictionaryAt(const qxzorb::QXDictionary& dictionary,
                                                      const std::string& key) {
    return dynamic_cast<const qxzorb::QXDictionary*>(dictionary.objectForKey(key));
}

bool PlistValues::textAt(const qxzorb::QXDictionary& dictionary, const std::string& key, std::string& text) {
    return scalarAt(dictionary, key, text, &qxzorb::QXString::getString);
}

bool PlistValues::intAt(const qxzorb::QXDictionary& dictionary, const std::string& key, int& value) {
    return scalarAt(dictionary, key, value, &qxzorb::QXString::intValue);
}

bool PlistValues::floatAt(const qxzorb::QXDictionary& dictionary, const std::string& key, float& value) {
    return scalarAt(dictionary, key, value, &qxzorb::QXString::floatValue);
}

bool PlistValues::boolAt(const qxzorb::QXDictionary& dictionary, const std::string& key, bool& value) {
    return scalarAt(dictionary, key, value, &qxzorb::QXString::boolValue);
}

void PlistValues::setText(qxzorb::QXDictionary& dictionary, const std::string& key, const std::string& text) {
    auto* scalar = new qxzorb::QXString(text);
    dictionary.setObject(scalar, key);
    scalar->release();
}

qxzorb::QXDictionary& PlistValues::addDictionary(qxzorb::QXDictionary& dictionary, const std::string& key) {
    auto* child = new qxzorb::QXDictionary();
    dictionary.setObject(child, key);
    // Only the creating reference is dropped; the dictionary keeps the child alive, so the
    // returned reference is good only while the child stays under its key.
    child->release();
    return *child;
}

}  // namespace KZS
