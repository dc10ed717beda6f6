#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// The engine's own notification centre: observers by target and name, optionally only
// for one sender, called at once in the order they were added. Observers may be added or
// removed from inside a post; removed ones hear nothing more, added ones hear later posts.
// Targets are not retained: a target removes itself before it goes.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    void addObserver(void* target, const Callback& callback, const std::string& name, Ref* sender = nullptr);
    template <typename T>
    void addObserver(T* target, void (T::*method)(Ref*), const std::string& name, Ref* sender = nullptr) {
        addObserver(
            static_cast<void*>(target), [target, method](Ref* object) { (target->*method)(object); }, name,
            sender);
    }
    void removeObserver(void* target, const std::string& name);
    // Removes every observer of a target; answers how many there were.
    int removeAllObservers(void* target);
    void removeAllObservers();
    // Observers with no sender hear every post of the name; the others only their sender's.
    void postNotification(const std::string& name, Ref* object = nullptr);
    std::size_t observerCount() const;

private:
    struct Observer {
        void* target;
        Callback callback;
        std::string name;
        Ref* sender;
        bool removed;
    };

    NotificationCenter() = default;
    int removeWhere(const std::function<bool(const Observer&)>& condition);
    void purge();

    std::vector<Observer> m_observers;
    int m_posting = 0;
};

}  // namespace engine
