#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace VEVuzadide {

// Listeners of one kind, newest first, optionally known by a name and optionally owned
// (deleted with the manager).
template <typename Listener, typename Key>
class ListenerManager {
public:
    ListenerManager() = default;
    virtual ~ListenerManager() {
        for (const Entry& entry : m_listeners)
            if (entry.owned) delete entry.listener;
    }
    ListenerManager(const ListenerManager&) = delete;
    ListenerManager& operator=(const ListenerManager&) = delete;

    // New listeners go first. A non-empty name is taken by its first listener; a later one
    // under that name is attached all the same, without the name. False, and nothing
    // attached, when the listener is attached already.
    bool attachListener(Listener* listener, const Key& name, bool owned) {
        if (!listener || isAttached(listener)) return false;
        if (name != Key()) m_named.emplace(name, listener);
        m_listeners.push_front({listener, owned});
        return true;
    }

    // Detaches without deleting, also when owned: the caller takes the listener back.
    void removeListener(Listener* listener) {
        m_listeners.erase(
            std::remove_if(m_listeners.begin(), m_listeners.end(),
                           [listener](const Entry& entry) { return entry.listener == listener; }),
            m_listeners.end());
        for (auto named = m_named.begin(); named != m_named.end();)
            named = named->second == listener ? m_named.erase(named) : std::next(named);
    }

    Listener* getListener(const Key& name) const {
        auto found = m_named.find(name);
        return found == m_named.end() ? nullptr : found->second;
    }

protected:
    // Newest first, over a copy.
    std::vector<Listener*> listeners() const {
        std::vector<Listener*> all;
        for (const Entry& entry : m_listeners) all.push_back(entry.listener);
        return all;
    }

    // Calls each listener, newest first. A listener may detach itself or others while
    // called: one detached meanwhile is skipped, since its owner may have let it go.
    template <typename Call>
    void forEachListener(Call call) const {
        for (Listener* listener : listeners())
            if (isAttached(listener)) call(listener);
    }

private:
    struct Entry {
        Listener* listener;
        bool owned;
    };

    bool isAttached(const Listener* listener) const {
        return std::any_of(m_listeners.begin(), m_listeners.end(),
                           [listener](const Entry& entry) { return entry.listener == listener; });
    }

    std::map<Key, Listener*> m_named;
    std::deque<Entry> m_listeners;
};

}  // namespace VEVuzadide
