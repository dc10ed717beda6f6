/*
 * Puts one process-wide data file behind simple get, put, remove and save calls; it is loaded on
 * first use.
 */
#include "kzs/UserDataService.h"

#include "kzs/FileSystem.h"

namespace KZS {

UserDataService* UserDataService::instance() {
    static UserDataService* service = new UserDataService();
    return service;
}

UserDataService::UserDataService() { reload(); }

const char* UserDataService::get(const std::string& key) const {
    const std::string* value = m_data.find(key);
    // Points into the stored string, not to a copy, so reload() ends its validity as well, since
    // it empties the map.
    return value ? value->c_str() : "";
}

void UserDataService::put(const std::string& key, const std::string& value) { m_data.put(key, value); }

void UserDataService::remove(const std::string& key) { m_data.remove(key); }

bool UserDataService::save() { return m_data.save(); }

void UserDataService::reload() { m_data.open(FileSystem::documentsPath("userData.plist")); }

}  // namespace KZS
