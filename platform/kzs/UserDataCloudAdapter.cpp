/*
 * Keeps text values in two files, working on the device copy in memory and rewriting the cloud
 * copy from it at each save. Reads and edits touch the device copy alone; an edit reaches the
 * files at once when it asks to synchronise, or with a later save. Loading reads both files and
 * lets the higher revision supply the values.
 */
#include "kzs/UserDataCloudAdapter.h"

#include <filesystem>

#include "kzs/FileSystem.h"

namespace KZS {

namespace {
const char* const kFileName = "cloudUserData.plist";

std::string& cloudDirSetting() {
    static std::string dir;
    return dir;
}
}  // namespace

UserDataCloudAdapter* UserDataCloudAdapter::instance() {
    static UserDataCloudAdapter* adapter = new UserDataCloudAdapter();
    return adapter;
}

UserDataCloudAdapter::UserDataCloudAdapter() { reload(); }

std::string UserDataCloudAdapter::get(const std::string& key) const {
    const std::string* value = m_device.find(key);
    return value ? *value : std::string();
}

void UserDataCloudAdapter::put(const std::string& key, const std::string& value, bool synchronise) {
    m_device.put(key, value);
    saveIf(synchronise);
}

void UserDataCloudAdapter::remove(const std::string& key, bool synchronise) {
    m_device.remove(key);
    saveIf(synchronise);
}

bool UserDataCloudAdapter::save() {
    std::error_code ignored;
    std::filesystem::create_directories(getCloudDir(), ignored);
    // The revision is copied along with the values, so both files are written under the same next
    // number: a device copy at 7 saves as 8 on both sides.
    m_cloud.assign(m_device);
    const bool cloudSaved = m_cloud.save();
    // After a failed cloud save the flag keeps its earlier answer.
    if (cloudSaved) m_onCloud = !m_cloud.values().empty();
    // Runs even when the cloud save failed, so the changes can still be kept on the device.
    const bool deviceSaved = m_device.save();
    return cloudSaved && deviceSaved;
}

bool UserDataCloudAdapter::isUserDataOnCloud() const { return m_onCloud; }

void UserDataCloudAdapter::hardReset() {
    // Clearing leaves the revision alone, so the emptied data is saved as the next revision, not
    // as a fresh start at 0.
    m_device.clear();
    save();
}

void UserDataCloudAdapter::setCloudDir(const std::string& path) { cloudDirSetting() = path; }

std::string UserDataCloudAdapter::getCloudDir() {
    return cloudDirSetting().empty() ? FileSystem::getDocumentsDir() + "/cloud" : cloudDirSetting();
}

void UserDataCloudAdapter::reload() {
    m_device.open(FileSystem::documentsPath(kFileName));
    m_cloud.open(getCloudDir() + "/" + kFileName);
    m_onCloud = !m_cloud.values().empty();
    // On equal revisions the device copy stays. A cloud copy at 9 replaces a device copy at 7 in
    // memory; the device file follows at the next save.
    if (m_cloud.revision() > m_device.revision()) m_device.assign(m_cloud);
}

void UserDataCloudAdapter::saveIf(bool synchronise) {
    if (synchronise) save();
}

}  // namespace KZS
