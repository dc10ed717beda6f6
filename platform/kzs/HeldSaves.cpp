/*
 * Queues save functions by path while a hold is on, behind one mutex. keep() adds or replaces an
 * entry, and letGo() and makeFor() take entries out under the lock and run them after releasing
 * it.
 */
#include "kzs/HeldSaves.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace KZS {

namespace {

struct Waiting {
    std::string path;
    std::function<void()> save;
};

struct State {
    std::mutex mutex;
    bool held = false;
    std::vector<Waiting> waiting;
};

State& state() {
    static State instance;
    return instance;
}

// Call with the lock held.
std::vector<Waiting>::iterator waitingFor(const std::string& path) {
    std::vector<Waiting>& waiting = state().waiting;
    return std::find_if(waiting.begin(), waiting.end(),
                        [&](const Waiting& save) { return save.path == path; });
}

}  // namespace

void HeldSaves::hold() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().held = true;
}

void HeldSaves::letGo() {
    std::vector<Waiting> waiting;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().held = false;
        // Taken out under the lock but run after it: std::mutex is not recursive, so a save
        // calling back into this class would otherwise block itself.
        waiting.swap(state().waiting);
    }
    for (Waiting& save : waiting) save.save();
}

bool HeldSaves::isHeld() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().held;
}

bool HeldSaves::keep(const std::string& path, std::function<void()> save) {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (!state().held) return false;
    auto found = waitingFor(path);
    // A newer save replaces the older in its place: A, B, A leaves the second A, then B.
    if (found != state().waiting.end())
        found->save = std::move(save);
    else
        state().waiting.push_back(Waiting{path, std::move(save)});
    return true;
}

void HeldSaves::makeFor(const std::string& path) {
    std::function<void()> save;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        auto found = waitingFor(path);
        if (found == state().waiting.end()) return;
        save = std::move(found->save);
        // Removed before it runs, so letGo() will not make it a second time.
        state().waiting.erase(found);
    }
    save();
}

}  // namespace KZS
