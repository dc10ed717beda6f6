/*
 * Maps string keys to counted objects, each entry owning one reference to its value. Storing,
 * removing and clearing keep the counts balanced, and a copy goes through setObject so that it
 * gains references of its own to the same values.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Bool.h"
#include "engine/base/Integer.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"

namespace engine {

Dictionary* Dictionary::create() { return createAutoreleased<Dictionary>(); }

Dictionary* Dictionary::createWithContentsOfFile(const std::string& path) {
    return PropertyList::readDictionary(path);
}

Dictionary::~Dictionary() { removeAllObjects(); }

std::size_t Dictionary::count() const { return m_objects.size(); }

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto found = m_objects.find(key);
    return found == m_objects.end() ? nullptr : found->second;
}

// A Bool gives the word true or false, not 1 or 0. An absent key and a value of another type, such
// as a nested dictionary, both give the empty string, so use objectForKey to tell them apart.
std::string Dictionary::valueForKey(const std::string& key) const {
    Ref* object = objectForKey(key);
    if (auto* text = dynamic_cast<String*>(object)) return text->getString();
    if (auto* number = dynamic_cast<Integer*>(object)) return std::to_string(number->getValue());
    if (auto* flag = dynamic_cast<Bool*>(object)) return flag->getValue() ? "true" : "false";
    return "";
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) return;
    // Retaining before the old value is released keeps the object alive when it is stored again
    // under the same key.
    object->retain();
    Ref*& slot = m_objects[key];
    if (slot) slot->release();
    slot = object;
}

void Dictionary::setString(const std::string& value, const std::string& key) {
    setObject(String::create(value), key);
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto found = m_objects.find(key);
    if (found == m_objects.end()) return;
    Ref* object = found->second;
    m_objects.erase(found);
    object->release();
}

void Dictionary::removeAllObjects() {
    std::map<std::string, Ref*> objects;
    // Swapped out first, so destructors run by the releases see an empty table.
    objects.swap(m_objects);
    for (auto& entry : objects) entry.second->release();
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_objects.size());
    for (const auto& entry : m_objects) keys.push_back(entry.first);
    return keys;
}

Dictionary* Dictionary::copy() const {
    Dictionary* duplicate = create();
    for (const auto& entry : m_objects) duplicate->setObject(entry.second, entry.first);
    return duplicate;
}

}  // namespace engine
