/*
 * Loads a property list through the qxzorb reader and rebuilds it as a separate tree of engine
 * containers. converted chooses the engine type of each value at run time and calls the two
 * container functions, which call it again for their contents, so nesting is followed to its full
 * depth.
 */
#include "engine/base/PropertyList.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXDictionary.h"
#include "qxzorb/QXPoolManager.h"
#include "qxzorb/QXString.h"

namespace engine {

namespace {
Ref* converted(const qxzorb::QXObject* value);

Dictionary* convertedDictionary(const qxzorb::QXDictionary& source) {
    Dictionary* dictionary = Dictionary::create();
    for (const std::string& key : source.keys())
        if (Ref* value = converted(source.objectForKey(key))) dictionary->setObject(value, key);
    return dictionary;
}

Array* convertedArray(const qxzorb::QXArray& source) {
    Array* array = Array::create();
    for (std::size_t index = 0; index < source.count(); ++index)
        if (Ref* value = converted(source.objectAtIndex(index))) array->addObject(value);
    return array;
}

// A null or a value of another type gives null, and the container functions leave such an entry
// out. In an array the later elements then move down: three elements with an unsupported second
// one become two.
Ref* converted(const qxzorb::QXObject* value) {
    if (auto* text = dynamic_cast<const qxzorb::QXString*>(value)) return String::create(text->getString());
    if (auto* dictionary = dynamic_cast<const qxzorb::QXDictionary*>(value))
        return convertedDictionary(*dictionary);
    if (auto* array = dynamic_cast<const qxzorb::QXArray*>(value)) return convertedArray(*array);
    return nullptr;
}
}  // namespace

Dictionary* PropertyList::readDictionary(const std::string& path) {
    // The reader's values live in a pool of their own, drained once they are copied.
    qxzorb::QXPoolManager::sharedPoolManager()->push();
    qxzorb::QXDictionary* source = qxzorb::QXDictionary::createWithContentsOfFile(path.c_str());
    // A failed read still goes on to the pop below, so the push above is matched on both paths.
    Dictionary* result = source ? convertedDictionary(*source) : nullptr;
    qxzorb::QXPoolManager::sharedPoolManager()->pop();
    return result;
}

}  // namespace engine
