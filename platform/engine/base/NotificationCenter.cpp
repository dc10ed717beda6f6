/*
 * Delivers named notifications synchronously by walking one list of observers by index. Removal
 * only marks an entry, because erasing during a post would shift the entries the walk has yet to
 * reach. purge erases the marked ones once m_posting, which counts nested posts, is back to zero.
 * Nothing here is locked, so calls must not overlap across threads.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* center = new NotificationCenter();
    return center;
}

void NotificationCenter::addObserver(void* target, const Callback& callback, const std::string& name,
                                     Ref* sender) {
    // A repeat of target, name and sender is ignored and the first callback stays. Marked entries
    // don't count, so a target that removes itself during a post can add itself again at once.
    bool known = std::any_of(m_observers.begin(), m_observers.end(), [&](const Observer& observer) {
        return !observer.removed && observer.target == target && observer.name == name &&
               observer.sender == sender;
    });
    if (known || !callback) return;
    m_observers.push_back(Observer{target, callback, name, sender, false});
}

void NotificationCenter::removeObserver(void* target, const std::string& name) {
    // The sender is not compared, so the target stops hearing this name from every sender.
    removeWhere([&](const Observer& observer) { return observer.target == target && observer.name == name; });
}

int NotificationCenter::removeAllObservers(void* target) {
    return removeWhere([target](const Observer& observer) { return observer.target == target; });
}

void NotificationCenter::removeAllObservers() {
    removeWhere([](const Observer&) { return true; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    ++m_posting;
    // Observers added during the post sit beyond this count.
    std::size_t count = m_observers.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Observer& observer = m_observers[index];
        if (observer.removed || observer.name != name) continue;
        if (observer.sender && observer.sender != object) continue;
        // Copied because the callback may add an observer, and a growing vector would move the
        // entry whose function is still running.
        Callback callback = observer.callback;
        callback(object);
    }
    --m_posting;
    purge();
}

std::size_t NotificationCenter::observerCount() const {
    return std::count_if(m_observers.begin(), m_observers.end(),
                         [](const Observer& observer) { return !observer.removed; });
}

int NotificationCenter::removeWhere(const std::function<bool(const Observer&)>& condition) {
    int removed = 0;
    for (Observer& observer : m_observers) {
        if (observer.removed || !condition(observer)) continue;
        observer.removed = true;
        ++removed;
    }
    purge();
    return removed;
}

void NotificationCenter::purge() {
    if (m_posting > 0) return;
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                                     [](const Observer& observer) { return observer.removed; }),
                      m_observers.end());
}

}  // namespace engine
