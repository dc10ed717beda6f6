#pragma once

#include <map>
#include <string>

#include "kzs/PlistFileStore.h"

namespace KZS {

// Text values by key in one atomically saved property list:
//   { "Revision": "7", "Values": { key: value } }
// The revision counts the saves, so of two copies of the same data the newer one is known.
class UserDataFile {
public:
    using Values = std::map<std::string, std::string>;

    // Reads the file at `path`; what was not saved is dropped.
    void open(const std::string& path);
    const std::string* find(const std::string& key) const;  // null when absent
    void put(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    const Values& values() const;
    unsigned long revision() const;
    // Takes the values and revision of another copy.
    void assign(const UserDataFile& other);
    void clear();

    // Writes the values as the next revision.
    bool save();

private:
    PlistFileStore m_store;
    Values m_values;
    unsigned long m_revision = 0;
};

}  // namespace KZS
