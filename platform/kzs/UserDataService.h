#pragma once

#include <string>

#include "kzs/UserDataFile.h"

namespace KZS {

// The player's local user data: text by key in "userData.plist" of the documents folder,
// never synchronised. Changes are kept in memory until save().
class UserDataService {
public:
    static UserDataService* instance();

    // The value, or "" when the key is absent; valid until the key is next changed.
    const char* get(const std::string& key) const;
    void put(const std::string& key, const std::string& value);
    void remove(const std::string& key);
    bool save();

    // Drops unsaved changes and reads the store again from the current documents folder.
    void reload();

private:
    UserDataService();

    UserDataFile m_data;
};

}  // namespace KZS
