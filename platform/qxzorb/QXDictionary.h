#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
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
    void setObject(QXObject* object, std::string&& key);
    // Room for `count` entries, so that filling the table allocates no more.
    void reserve(std::size_t count);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    const std::vector<std::string>& keys() const;
    // The keys as an autoreleased array of QXString, in order.
    QXArray* allKeys() const;

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t find(const std::string& key) const;  // kNone when absent
    void index(std::size_t entry);
    // An index with room for `capacity` entries, none when a search in order will do.
    void rebuildIndex(std::size_t capacity);

    // Entries in order, keys and objects side by side. Small tables are searched in order;
    // larger ones through an open-addressing table of entry numbers plus one (0 = free).
    // Flat storage keeps reading and freeing large documents cheap.
    std::vector<std::string> m_keys;
    std::vector<QXObject*> m_objects;
    std::vector<std::uint32_t> m_index;
};

}  // namespace qxzorb
