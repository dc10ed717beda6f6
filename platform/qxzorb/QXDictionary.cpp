/*
 * Keeps entries in two parallel vectors and, for larger tables, a hash index of entry numbers
 * beside them. Lookup, replacement and removal all start from find, which scans the keys while the
 * index is empty and probes it otherwise. The index must therefore be empty or list every entry,
 * so whatever adds or removes a key also updates it.
 */
#include "qxzorb/QXDictionary.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "kzs/diagnostics/Log.h"
#include "qxzorb/PropertyListReader.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXString.h"

namespace qxzorb {

namespace {

// Up to this many entries a search in order beats hashing.
constexpr std::size_t kLinearSearchLimit = 8;

// A null root passes through without a message; only a root of another type is logged here.
QXDictionary* rootDictionary(QXObject* root, const char* source) {
    if (!root) return nullptr;
    auto* dictionary = dynamic_cast<QXDictionary*>(root);
    if (!dictionary) qxLog(kLogError, "QX", "Property list %s has no dictionary at its root", source);
    return dictionary;
}

}  // namespace

QXDictionary* QXDictionary::create() {
    auto* dictionary = new QXDictionary();
    dictionary->autorelease();
    return dictionary;
}

QXDictionary* QXDictionary::createWithContentsOfFile(const char* path) {
    return rootDictionary(PropertyListReader::readFile(path), path);
}

QXDictionary* QXDictionary::createWithContentsOfFile(const char* text, std::size_t length) {
    return rootDictionary(PropertyListReader::readText(text, length), "text");
}

QXDictionary::~QXDictionary() { removeAllObjects(); }

std::size_t QXDictionary::count() const { return m_keys.size(); }

QXObject* QXDictionary::objectForKey(const std::string& key) const {
    const std::size_t entry = find(key);
    return entry == kNone ? nullptr : m_objects[entry];
}

void QXDictionary::setObject(QXObject* object, const std::string& key) {
    setObject(object, std::string(key));
}

void QXDictionary::setObject(QXObject* object, std::string&& key) {
    if (!object) return;
    // Retained before the old object is released, so that setting the object already stored under
    // this key does not destroy it.
    object->retain();
    const std::size_t entry = find(key);
    if (entry != kNone) {
        m_objects[entry]->release();
        m_objects[entry] = object;
        return;
    }
    m_keys.push_back(std::move(key));
    m_objects.push_back(object);
    // The index may be at most half full. The ninth entry asks for room for 18 and gets 64 slots;
    // these last until the 33rd, which asks for 66 and gets 256.
    if (!m_index.empty() && m_keys.size() * 2 <= m_index.size())
        index(m_keys.size() - 1);
    else if (m_keys.size() > kLinearSearchLimit)
        rebuildIndex(m_keys.size() * 2);  // room to grow before the next rebuild
}

void QXDictionary::reserve(std::size_t count) {
    m_keys.reserve(count);
    m_objects.reserve(count);
    if (count > kLinearSearchLimit && m_index.size() < count * 2)
        rebuildIndex(std::max(count, m_keys.size() * 2));
}

void QXDictionary::removeObjectForKey(const std::string& key) {
    const std::size_t entry = find(key);
    if (entry == kNone) return;
    QXObject* object = m_objects[entry];
    m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(entry));
    m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(entry));
    // Erasing moves each later entry down by one, so the numbers stored for them are stale and the
    // index is built anew.
    rebuildIndex(m_keys.size());
    // Released last, when keys, objects and index agree again, since a destructor run here may
    // come back to this table.
    object->release();
}

void QXDictionary::removeAllObjects() {
    std::vector<QXObject*> objects;
    objects.swap(m_objects);
    m_keys.clear();
    m_index.clear();
    for (QXObject* object : objects) object->release();
}

const std::vector<std::string>& QXDictionary::keys() const { return m_keys; }

std::size_t QXDictionary::find(const std::string& key) const {
    if (m_index.empty()) {
        for (std::size_t entry = 0; entry < m_keys.size(); ++entry)
            if (m_keys[entry] == key) return entry;
        return kNone;
    }
    // The slot count is a power of two, so the mask does the work of a remainder.
    const std::size_t mask = m_index.size() - 1;
    // Probes onward from the hash, wrapping at the end. Only a match or a free slot stops the
    // loop, so it relies on the index never being full.
    for (std::size_t slot = std::hash<std::string>()(key) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t entry = m_index[slot];
        if (entry == 0) return kNone;
        if (m_keys[entry - 1] == key) return entry - 1;
    }
}

void QXDictionary::index(std::size_t entry) {
    const std::size_t mask = m_index.size() - 1;
    std::size_t slot = std::hash<std::string>()(m_keys[entry]) & mask;
    while (m_index[slot] != 0) slot = (slot + 1) & mask;
    m_index[slot] = static_cast<std::uint32_t>(entry + 1);
}

void QXDictionary::rebuildIndex(std::size_t capacity) {
    m_index.clear();
    if (capacity <= kLinearSearchLimit) return;
    // At most half full, so that a search ends soon at a free slot.
    std::size_t slots = 16;
    while (slots < capacity * 2) slots *= 2;
    m_index.assign(slots, 0);
    for (std::size_t entry = 0; entry < m_keys.size(); ++entry) index(entry);
}

QXArray* QXDictionary::allKeys() const {
    QXArray* array = QXArray::create();
    for (const std::string& key : m_keys) {
        auto* text = new QXString(key);
        array->addObject(text);
        // Drops the reference from `new`, leaving the array as the only owner.
        text->release();
    }
    return array;
}

}  // namespace qxzorb
