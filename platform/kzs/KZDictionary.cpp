/*
 * Wraps an engine::Dictionary that may be null behind getters that return plain values. The two
 * factory functions end in the private constructor, which takes a reference on a non-null
 * dictionary, and the destructor gives it back. The scalar getters go through text(), which
 * succeeds only for an engine::String entry, and convert the text themselves. Nested dictionaries
 * come back as wrappers of their own with their own reference, so they may outlive the parent
 * wrapper.
 */
#include "kzs/KZDictionary.h"

#include <cstdlib>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

KZDictionary KZDictionary::createWithContentsOfFile(const std::string& path) {
    return KZDictionary(path.empty() ? nullptr : engine::Dictionary::createWithContentsOfFile(path));
}

KZDictionary KZDictionary::createWithDictionary(engine::Ref* value) {
    return KZDictionary(dynamic_cast<engine::Dictionary*>(value));
}

KZDictionary::KZDictionary(engine::Dictionary* dictionary) : m_dictionary(dictionary) {
    if (m_dictionary) m_dictionary->retain();
}

KZDictionary::KZDictionary(const KZDictionary& other) : KZDictionary(other.m_dictionary) {}

KZDictionary& KZDictionary::operator=(const KZDictionary& other) {
    // Retaining before releasing keeps self-assignment correct: the count goes up first, so the
    // release cannot drop the last reference to the dictionary about to be stored.
    if (other.m_dictionary) other.m_dictionary->retain();
    if (m_dictionary) m_dictionary->release();
    m_dictionary = other.m_dictionary;
    return *this;
}

KZDictionary::~KZDictionary() {
    if (m_dictionary) m_dictionary->release();
}

std::size_t KZDictionary::count(const std::string& key) const {
    return m_dictionary && m_dictionary->objectForKey(key) ? 1 : 0;
}

bool KZDictionary::text(const std::string& key, std::string& out) const {
    auto* value = m_dictionary ? dynamic_cast<engine::String*>(m_dictionary->objectForKey(key)) : nullptr;
    if (!value) return false;
    out = value->getString();
    return true;
}

std::string KZDictionary::getString(const std::string& key, const std::string& defaultValue) const {
    std::string value;
    return text(key, value) ? value : defaultValue;
}

int KZDictionary::getInt(const std::string& key, int defaultValue) const {
    std::string value;
    // The default covers only a missing or non-text entry. Text that is no number gives 0, and
    // "12abc" gives 12.
    return text(key, value) ? std::atoi(value.c_str()) : defaultValue;
}

float KZDictionary::getFloat(const std::string& key, float defaultValue) const {
    std::string value;
    return text(key, value) ? std::strtof(value.c_str(), nullptr) : defaultValue;
}

bool KZDictionary::getBool(const std::string& key, bool defaultValue) const {
    std::string value;
    if (!text(key, value)) return defaultValue;
    // The two words match by exact case, and other text counts as true when it starts with a
    // non-zero integer: "2" is true, while "True" and "yes" are false because atoi gives 0.
    return value == "true" || value == "YES" || std::atoi(value.c_str()) != 0;
}

engine::Array* KZDictionary::getArray(const std::string& key) const {
    return m_dictionary ? dynamic_cast<engine::Array*>(m_dictionary->objectForKey(key)) : nullptr;
}

KZDictionary KZDictionary::getDictionary(const std::string& key) const {
    return createWithDictionary(m_dictionary ? m_dictionary->objectForKey(key) : nullptr);
}
