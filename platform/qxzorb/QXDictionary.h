#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "qxzorb/QXObject.h"

namespace qxzorb {

class QXArray;

// String-keyed table that keeps its keys in the order they were first set
// (document order for a dictionary read from a property list).
class QXDictionary : public QXObject {
public:
    static QXDictionary* create();
    // Reads a property-list file; null (with a logged reason) when it is missing or malformed.
    static QXDictionary* createWithContentsOfFile(const char* path);
    // Reads property-list text of the given byte length.
    static QXDictionary* createWithContentsOfFile(const char* text, std::size_t length);

    QXDictionary() = default;
    ~QXDictionary() override;

    std::size_t count() const;
    QXObject* objectForKey(const std::string& key) const;  // null when absent
    void setObject(QXObject* object, const std::string& key);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    const std::vector<std::string>& keys() const;
    // The keys as an autoreleased array of QXString, in order.
    QXArray* allKeys() const;

private:
    std::vector<std::string> m_keys;
    std::unordered_map<std::string, QXObject*> m_objects;
};

}  // namespace qxzorb
