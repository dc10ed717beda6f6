/*
 * Keeps a list of observers, not owned, and tells them when a configuration update is done. The
 * static methods work on the same shared instance.
 */
#include "kzs/services/S3ServiceWrapper.h"

#include <algorithm>

namespace KZS {

S3ServiceWrapper* S3ServiceWrapper::instance() {
    static S3ServiceWrapper wrapper;
    return &wrapper;
}

void S3ServiceWrapper::registerObserver(INotification* observer) {
    // Null is dropped here, so the notifying loop can call without checking.
    if (observer && !instance()->isRegistered(observer)) instance()->m_observers.push_back(observer);
}

void S3ServiceWrapper::unregisterObserver(INotification* observer) {
    auto& observers = instance()->m_observers;
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
}

bool S3ServiceWrapper::isRegistered(const INotification* observer) const {
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}

void S3ServiceWrapper::notifyConfigurationUpdateDone() {
    // Iterating over a copy lets an observer register or unregister inside its callback. One
    // removed during the round is still called, so it must stay alive until the round ends.
    std::vector<INotification*> observers = m_observers;
    for (INotification* observer : observers) observer->configurationUpdateDone();
}

bool S3ServiceWrapper::hasNetwork() { return instance()->m_networkAvailable; }

void S3ServiceWrapper::setNetworkAvailable(bool available) { instance()->m_networkAvailable = available; }

}  // namespace KZS
