/*
 * Holds values and a revision in memory, filled from a property list by open() and written back by
 * save(). Edits leave the revision alone; a successful save raises it by one.
 */
#include "kzs/UserDataFile.h"

#include <cstdlib>

#include "kzs/PlistValues.h"
#include "qxzorb/QXDictionary.h"

namespace KZS {

void UserDataFile::open(const std::string& path) {
    // Emptied before loading, so when nothing can be read the result is no values at revision 0,
    // not the data of the file opened before.
    m_values.clear();
    m_revision = 0;
    m_store.setPath(path);
    m_store.load([this](const qxzorb::QXDictionary& root) {
        std::string revision;
        // Text that does not start with a number converts to 0, the same as a missing revision.
        if (PlistValues::textAt(root, "Revision", revision))
            m_revision = std::strtoul(revision.c_str(), nullptr, 10);
        const qxzorb::QXDictionary* values = PlistValues::dictionaryAt(root, "Values");
        if (!values) return;
        for (const std::string& key : values->keys()) {
            std::string value;
            if (PlistValues::textAt(*values, key, value)) m_values[key] = value;
        }
    });
}

const std::string* UserDataFile::find(const std::string& key) const {
    auto found = m_values.find(key);
    // Points into the map, so the result lasts only until the key is removed or the values are
    // cleared or reloaded.
    return found == m_values.end() ? nullptr : &found->second;
}

void UserDataFile::put(const std::string& key, const std::string& value) { m_values[key] = value; }

void UserDataFile::remove(const std::string& key) { m_values.erase(key); }

const UserDataFile::Values& UserDataFile::values() const { return m_values; }

unsigned long UserDataFile::revision() const { return m_revision; }

void UserDataFile::assign(const UserDataFile& other) {
    // The store and its path are not taken over, so each copy still saves to its own file.
    m_values = other.m_values;
    m_revision = other.m_revision;
}

void UserDataFile::clear() { m_values.clear(); }

bool UserDataFile::save() {
    qxzorb::QXDictionary root;
    // At revision 7 the file gets "8", while the member moves to 8 only after the write succeeds;
    // a failed save can be repeated under the same number.
    PlistValues::setText(root, "Revision", std::to_string(m_revision + 1));
    qxzorb::QXDictionary& values = PlistValues::addDictionary(root, "Values");
    for (const auto& [key, value] : m_values) PlistValues::setText(values, key, value);
    if (!m_store.save(root)) return false;
    ++m_revision;
    return true;
}

}  // namespace KZS
