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

private:
    S3ServiceWrapper() = default;

    std::vector<INotification*> m_observers;
};

}  // namespace KZS
