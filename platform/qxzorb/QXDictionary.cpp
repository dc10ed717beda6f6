#include "qxzorb/QXDictionary.h"

#include <algorithm>

#include "kzs/diagnostics/Log.h"
#include "qxzorb/PropertyListReader.h"
#include "qxzorb/QXArray.h"
#include "qxzorb/QXString.h"

namespace qxzorb {

namespace {

QXDictionary* rootDictionary(QXObject* root, const char* source) {
    if (!root) return nullptr;
    auto* dictionary = dynamic_cast<QXDictionary*>(root);
    if (!dictionary) qxLog(6, "QX", "Property list %s has no dictionary at its root", source);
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
    auto found = m_objects.find(key);
    return found == m_objects.end() ? nullptr : found->second;
}

void QXDictionary::setObject(QXObject* object, const std::string& key) {
    if (!object) return;
    object->retain();
    auto found = m_objects.find(key);
    if (found == m_objects.end()) {
        m_keys.push_back(key);
        m_objects.emplace(key, object);
        return;
    }
    found->second->release();
    found->second = object;
}

void QXDictionary::removeObjectForKey(const std::string& key) {
    auto found = m_objects.find(key);
    if (found == m_objects.end()) return;
    QXObject* object = found->second;
    m_objects.erase(found);
    m_keys.erase(std::find(m_keys.begin(), m_keys.end(), key));
    object->release();
}

void QXDictionary::removeAllObjects() {
    std::unordered_map<std::string, QXObject*> objects;
    objects.swap(m_objects);
    m_keys.clear();
    for (auto& entry : objects) entry.second->release();
}

const std::vector<std::string>& QXDictionary::keys() const { return m_keys; }

QXArray* QXDictionary::allKeys() const {
    QXArray* array = QXArray::create();
    for (const std::string& key : m_keys) {
        auto* text = new QXString(key);
        array->addObject(text);
        text->release();
    }
    return array;
}

}  // namespace qxzorb
