/*
 * Delivers named notifications to registered handlers on the thread that posts. Registrations are
 * shared objects kept in lists by name, and a mutex guards those lists. A post copies the list
 * under the lock and calls the handlers after letting go of it, so a handler can use the center
 * again without deadlock. Removal reaches copies already taken through a flag in the shared
 * registration.
 */
#include "kzs/NotificationCenter.h"

#include <algorithm>
#include <atomic>

namespace KZS {

struct NotificationCenter::Registration {
    const void* observer;
    Handler handler;
    // Atomic because post() reads it without the mutex while a removal on another thread may be
    // clearing it.
    std::atomic<bool> active{true};
};

NotificationCenter* NotificationCenter::sharedNotificationCenter() {
    static NotificationCenter center;
    return &center;
}

void NotificationCenter::addObserver(const std::string& name, const void* observer, const Handler& handler) {
    auto registration = std::make_shared<Registration>();
    registration->observer = observer;
    registration->handler = handler;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observers[name].push_back(registration);
}

void NotificationCenter::removeObserver(const void* observer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_observers) removeFrom(entry.second, observer);
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_observers.find(name);
    if (found != m_observers.end()) removeFrom(found->second, observer);
}

void NotificationCenter::post(const std::string& name, const void* sender) {
    post(name, NotificationData(), sender);
}

// The sender is accepted for the callers' sake; observers are told only the name and data.
void NotificationCenter::post(const std::string& name, const NotificationData& data, const void*) {
    for (const auto& registration : registrationsFor(name))
        if (registration->active) registration->handler(name, data);
}

// A snapshot, so handlers can change the registrations while the post goes on.
NotificationCenter::Registrations NotificationCenter::registrationsFor(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_observers.find(name);
    return found == m_observers.end() ? Registrations() : found->second;
}

// The caller must hold m_mutex. Partitioning keeps the remaining observers in registration order
// and leaves the removed pointers intact at the end, where they are still needed to clear their
// flags; std::remove_if would leave unspecified values there.
void NotificationCenter::removeFrom(Registrations& registrations, const void* observer) {
    auto removed = std::stable_partition(
        registrations.begin(), registrations.end(),
        [observer](const std::shared_ptr<Registration>& r) { return r->observer != observer; });
    for (auto it = removed; it != registrations.end(); ++it) (*it)->active = false;
    registrations.erase(removed, registrations.end());
}

}  // namespace KZS
