#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kzs/UserDataFile.h"

namespace KZS {

class IStorageDelegate;

// The framework's cloud storage of a few synchronised values. The device copy is
// "cloudStorage.plist" of the documents folder, the cloud copy the file of that name in
// the cloud folder (UserDataCloudAdapter::getCloudDir), so a sync really copies between
// the two. Connecting succeeds while the cloud is reachable (a test can cut it). The
// delegate is told on the calling thread.
class StorageService {
public:
    using Conflicts = std::map<std::string, std::pair<std::string, std::string>>;  // key -> (local, remote)

    static StorageService* getSharedInstance();

    // The delegate (not owned; null detaches) and the keys that take part.
    void init(IStorageDelegate* delegate, int interfaceType, const std::vector<std::string>& keys);
    void connect();
    bool isConnected() const;
    bool useCloud() const;
    void setCloud(bool use);
    // Copies every synchronised key from one side to the other and saves that side; only
    // while connected and using the cloud. remoteToLocal tells the delegate before and after.
    bool localToRemote();
    bool remoteToLocal();
    // The synchronised keys present on both sides with different values.
    void getConflicts(int interfaceType, Conflicts& conflicts) const;

    // The device side's values, as the game keeps them.
    std::string getLocalValue(const std::string& key) const;
    void setLocalValue(const std::string& key, const std::string& value);
    // Another device writing the cloud copy; the delegate hears remoteValuesChanged when connected.
    std::string getRemoteValue(const std::string& key) const;
    void setRemoteValue(const std::string& key, const std::string& value);

    // Whether the cloud answers; cutting it disconnects.
    void setReachable(bool reachable);
    // Forgets delegate, keys and state and reads both copies again from the current folders.
    void reset();

private:
    StorageService();
    static void copyKeys(const std::vector<std::string>& keys, const UserDataFile& from, UserDataFile& to);
    void setConnected(bool connected);
    bool saveRemote();

    IStorageDelegate* m_delegate = nullptr;
    std::vector<std::string> m_keys;
    UserDataFile m_local;
    UserDataFile m_remote;
    bool m_connected = false;
    bool m_useCloud = false;
    bool m_reachable = true;
};

}  // namespace KZS
