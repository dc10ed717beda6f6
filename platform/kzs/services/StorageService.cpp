/*
 * Keeps two copies of the user data, device and cloud, and moves the registered keys between them
 * on request. init() supplies the delegate and keys, connect() opens the connection and looks for
 * differences, and setCloud(true) is also needed before either copy direction works. Nothing is
 * merged automatically: after diffDettected() the choice of side is left to the caller.
 */
#include "kzs/services/StorageService.h"

#include <filesystem>

#include "kzs/FileSystem.h"
#include "kzs/UserDataCloudAdapter.h"
#include "kzs/services/IStorageDelegate.h"

namespace KZS {

namespace {

const char* const kFileName = "cloudStorage.plist";

std::string inFolder(const std::string& folder) {
    return (std::filesystem::path(folder) / kFileName).string();
}

}  // namespace

StorageService* StorageService::getSharedInstance() {
    static StorageService service;
    return &service;
}

StorageService::StorageService() { reset(); }

void StorageService::reset() {
    m_delegate = nullptr;
    m_keys.clear();
    m_connected = false;
    m_useCloud = false;
    // Reachable but not connected: connect() has to be called again after a reset.
    m_reachable = true;
    m_local.open(inFolder(FileSystem::getDocumentsDir()));
    m_remote.open(inFolder(UserDataCloudAdapter::getCloudDir()));
}

void StorageService::init(IStorageDelegate* delegate, int, const std::vector<std::string>& keys) {
    m_delegate = delegate;
    m_keys = keys;
}

void StorageService::connect() {
    // A second connect() does nothing, so the delegate isn't told twice.
    if (m_reachable && !m_connected) setConnected(true);
}

void StorageService::setConnected(bool connected) {
    // Set before the delegate is called, so isConnected() already gives the new state inside the
    // callback.
    m_connected = connected;
    if (m_delegate) m_delegate->connectionStateChanged(connected);
    if (!connected || !m_delegate) return;
    Conflicts conflicts;
    getConflicts(0, conflicts);
    // The differences themselves aren't passed on; the delegate can fetch them with
    // getConflicts().
    if (!conflicts.empty()) m_delegate->diffDettected();
}

bool StorageService::isConnected() const { return m_connected; }

bool StorageService::useCloud() const { return m_useCloud; }

void StorageService::setCloud(bool use) { m_useCloud = use; }

void StorageService::copyKeys(const std::vector<std::string>& keys, const UserDataFile& from,
                              UserDataFile& to) {
    for (const std::string& key : keys) {
        // A key missing from the source leaves the target's value alone, so a sync never deletes.
        if (const std::string* value = from.find(key)) to.put(key, *value);
    }
}

bool StorageService::localToRemote() {
    if (!m_connected || !m_useCloud) return false;
    copyKeys(m_keys, m_local, m_remote);
    return saveRemote();
}

bool StorageService::remoteToLocal() {
    if (!m_connected || !m_useCloud) return false;
    if (m_delegate) m_delegate->syncFromCloudWillStart();
    copyKeys(m_keys, m_remote, m_local);
    const bool saved = m_local.save();
    // When saving fails the delegate has heard the start but gets no finish; the caller learns of
    // it from the false result.
    if (saved && m_delegate) m_delegate->syncFromCloudDidFinish();
    return saved;
}

void StorageService::getConflicts(int, Conflicts& conflicts) const {
    for (const std::string& key : m_keys) {
        const std::string* local = m_local.find(key);
        const std::string* remote = m_remote.find(key);
        // A key held by one side only is no conflict. Local "5" against remote "7" is stored as
        // the pair ("5", "7").
        if (local && remote && *local != *remote) conflicts[key] = {*local, *remote};
    }
}

std::string StorageService::getLocalValue(const std::string& key) const {
    const std::string* value = m_local.find(key);
    return value ? *value : std::string();
}

void StorageService::setLocalValue(const std::string& key, const std::string& value) {
    m_local.put(key, value);
    m_local.save();
}

std::string StorageService::getRemoteValue(const std::string& key) const {
    const std::string* value = m_remote.find(key);
    return value ? *value : std::string();
}

void StorageService::setRemoteValue(const std::string& key, const std::string& value) {
    m_remote.put(key, value);
    saveRemote();
    // The value is stored even while disconnected; only the notice depends on the connection.
    if (m_connected && m_delegate) m_delegate->remoteValuesChanged();
}

bool StorageService::saveRemote() {
    // Takes file system errors instead of an exception; the result returned is that of save()
    // alone.
    std::error_code ignored;
    std::filesystem::create_directories(UserDataCloudAdapter::getCloudDir(), ignored);
    return m_remote.save();
}

void StorageService::setReachable(bool reachable) {
    m_reachable = reachable;
    // Becoming reachable again doesn't reconnect; that takes another connect().
    if (!reachable && m_connected) setConnected(false);
}

}  // namespace KZS
