#pragma once

#include <boost/function.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "kzs/NotificationData.h"

namespace KZS {

// Named notifications between the game's parts. Delivery is synchronous, inside post(), in
// the order the observers registered. A handler may add or remove observers while it
// runs: a registration removed during a post is not called again, even later in that
// same post; one added during a post is called from the next post on.
class NotificationCenter {
public:
    using Handler = boost::function<void(const std::string& name, const NotificationData& data)>;

    static NotificationCenter* sharedNotificationCenter();

    NotificationCenter() = default;
    virtual ~NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // The observer is only a key for removal; each call is one more registration.
    virtual void addObserver(const std::string& name, const void* observer, const Handler& handler);
    virtual void removeObserver(const void* observer);
    virtual void removeObserver(const void* observer, const std::string& name);
    virtual void post(const std::string& name, const void* sender);
    virtual void post(const std::string& name, const NotificationData& data, const void* sender);

private:
    struct Registration;
    using Registrations = std::vector<std::shared_ptr<Registration>>;

    Registrations registrationsFor(const std::string& name);
    static void removeFrom(Registrations& registrations, const void* observer);

    std::mutex m_mutex;
    std::unordered_map<std::string, Registrations> m_observers;
};

}  // namespace KZS
