#include "kzs/PlistValues.h"

#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXString.h"

namespace KZS {

namespace {
const qxzorb::QXString* scalarAt(const qxzorb::QXDictionary& dictionary, const std::string& key) {
    return dynamic_cast<const qxzorb::QXString*>(dictionary.objectForKey(key));
}
}  // namespace

const qxzorb::QXDictionary* PlistValues::dictionaryAt(const qxzorb::QXDictionary& dictionary,
                                                      const std::string& key) {
    return dynamic_cast<const qxzorb::QXDictionary*>(dictionary.objectForKey(key));
}

bool PlistValues::textAt(const qxzorb::QXDictionary& dictionary, const std::string& key, std::string& text) {
    const qxzorb::QXString* scalar = scalarAt(dictionary, key);
    if (!scalar) return false;
    text = scalar->getString();
    return true;
}

bool PlistValues::intAt(const qxzorb::QXDictionary& dictionary, const std::string& key, int& value) {
    const qxzorb::QXString* scalar = scalarAt(dictionary, key);
    if (!scalar) return false;
    value = scalar->intValue();
    return true;
}

bool PlistValues::floatAt(const qxzorb::QXDictionary& dictionary, const std::string& key, float& value) {
    const qxzorb::QXString* scalar = scalarAt(dictionary, key);
    if (!scalar) return false;
    value = scalar->floatValue();
    return true;
}

bool PlistValues::boolAt(const qxzorb::QXDictionary& dictionary, const std::string& key, bool& value) {
    const qxzorb::QXString* scalar = scalarAt(dictionary, key);
    if (!scalar) return false;
    value = scalar->boolValue();
    return true;
}

void PlistValues::setText(qxzorb::QXDictionary& dictionary, const std::string& key, const std::string& text) {
    auto* scalar = new qxzorb::QXString(text);
    dictionary.setObject(scalar, key);
    scalar->release();
}

qxzorb::QXDictionary& PlistValues::addDictionary(qxzorb::QXDictionary& dictionary, const std::string& key) {
    auto* child = new qxzorb::QXDictionary();
    dictionary.setObject(child, key);
    child->release();
    return *child;
}

}  // namespace KZS
