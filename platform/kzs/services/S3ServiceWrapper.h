#pragma once

#include <vector>

#include "kzs/services/INotification.h"

namespace KZS {

// The framework's downloader of configuration files; observers hear when an update is done.
class S3ServiceWrapper {
public:
    static S3ServiceWrapper* instance();

    // An observer registered twice is told once.
    static void registerObserver(INotification* observer);
    static void unregisterObserver(INotification* observer);
    bool isRegistered(const INotification* observer) const;

    // What the downloader does when a new configuration has arrived.
    void notifyConfigurationUpdateDone();

    // Whether the device reaches the network. The stand-in has no connection until the
    // host or a test says so.
    static bool hasNetwork();
    static void setNetworkAvailable(bool available);

private:
    S3ServiceWrapper() = default;

    std::vector<INotification*> m_observers;
    bool m_networkAvailable = false;
};

}  // namespace KZS
