#pragma once

#include <string>

#include "kzs/UserDataFile.h"

namespace KZS {

// User data that is also kept in the player's cloud copy. The device copy is
// "cloudUserData.plist" of the documents folder, the cloud copy the file of the same name in
// the cloud folder (the documents folder's "cloud" unless set). Every save writes the cloud
// copy first, then the device copy; at start the copy of the higher revision wins, so the
// last completed save is what comes back, from either side.
class UserDataCloudAdapter {
public:
    static UserDataCloudAdapter* instance();

    std::string get(const std::string& key) const;  // "" when absent
    // With `synchronise` the change is saved to both copies at once; otherwise it waits
    // for the next save().
    void put(const std::string& key, const std::string& value, bool synchronise);
    void remove(const std::string& key, bool synchronise);
    bool save();
    // Whether the cloud copy holds any data.
    bool isUserDataOnCloud() const;
    // Removes every key from both copies.
    void hardReset();

    // An empty path goes back to the documents folder's "cloud".
    static void setCloudDir(const std::string& path);
    static std::string getCloudDir();
    // Drops unsaved changes and reads both copies again from the current folders.
    void reload();

private:
    UserDataCloudAdapter();
    void saveIf(bool synchronise);

    UserDataFile m_device;
    UserDataFile m_cloud;
    bool m_onCloud = false;
};

}  // namespace KZS
