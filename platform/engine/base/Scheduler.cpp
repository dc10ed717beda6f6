/*
 * Runs per-frame updates and interval timers, kept as Timer entries in two lists. The schedule
 * calls find an entry or add one; update then walks a snapshot of each list, sending updates
 * straight to fire and timers through tick. During a step entries are only marked as removed, and
 * purge destroys them after m_updating is cleared, so the snapshots' pointers stay valid.
 * m_targets holds each target's paused flag and its number of live entries, which add and remove
 * keep in step. Only the function queue is locked; the rest belongs to the engine thread.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Timing.h"
#include "kzs/diagnostics/Alert.h"

namespace engine {

// An entry of either list. A member timer has a member and an empty key, a keyed timer has a key
// and no member, and an update has neither, so find can match them all on the same fields.
struct Scheduler::Timer {
    const void* target = nullptr;
    MemberId member = nullptr;
    std::string key;
    bool isUpdate = false;
    int priority = 0;
    SchedulerCallback callback;
    // A callback given while the old one runs; it takes over when that call returns.
    SchedulerCallback replacement;

    float interval = 0;
    unsigned int repeat = 0;
    float delay = 0;
    bool forever = false;

    double elapsed = 0;
    unsigned int timesExecuted = 0;
    bool useDelay = false;
    // Set when (re)scheduled during a step: the timer counts from the next step.
    bool deferred = false;
    bool removed = false;
    // Changes on every re-schedule, so a firing can tell it was re-scheduled from inside.
    unsigned int generation = 0;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

void Scheduler::scheduleMember(MemberId member, const Ref* target, const SchedulerCallback& call,
                               float interval, unsigned int repeat, float delay, bool paused) {
    QX_ASSERT(member && target);
    if (!member || !target) return;
    // Only the timing restarts: the stored call already leads to this member and target, and the
    // paused argument is ignored for an entry that exists.
    if (Timer* existing = find(target, member, std::string(), false)) {
        restart(*existing, interval, repeat, delay);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->member = member;
    timer->callback = call;
    restart(*timer, interval, repeat, delay);
    add(std::move(timer), paused);
}

void Scheduler::scheduleKeyed(const SchedulerCallback& callback, const void* target, float interval,
                              unsigned int repeat, float delay, bool paused, const std::string& key) {
    QX_ASSERT(callback && target && !key.empty());
    if (!callback || !target || key.empty()) return;
    // If this timer is the one firing, its callback is executing right now, and assigning over a
    // running std::function would destroy it under its own feet. The new one therefore waits in
    // replacement until fire has regained control.
    if (Timer* existing = find(target, nullptr, key, false)) {
        (existing == m_firing ? existing->replacement : existing->callback) = callback;
        restart(*existing, interval, repeat, delay);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = callback;
    restart(*timer, interval, repeat, delay);
    add(std::move(timer), paused);
}

void Scheduler::unscheduleMember(MemberId member, const Ref* target) {
    if (Timer* timer = find(target, member, std::string(), false)) remove(*timer);
    purge();
}

void Scheduler::unscheduleKeyed(const std::string& key, const void* target) {
    if (Timer* timer = find(target, nullptr, key, false)) remove(*timer);
    purge();
}

bool Scheduler::isMemberScheduled(MemberId member, const Ref* target) const {
    return find(target, member, std::string(), false) != nullptr;
}

bool Scheduler::isKeyScheduled(const std::string& key, const void* target) const {
    return find(target, nullptr, key, false) != nullptr;
}

void Scheduler::scheduleUpdateEntry(const SchedulerCallback& callback, const void* target, int priority,
                                    bool paused) {
    QX_ASSERT(callback && target);
    if (!callback || !target) return;
    // An existing update is replaced, not restarted, since a new priority may need another place
    // in the list. Its paused state is read first because remove drops that state along with the
    // target's last entry.
    if (Timer* existing = find(target, nullptr, std::string(), true)) {
        paused = isPaused(*existing);
        remove(*existing);
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->isUpdate = true;
    timer->priority = priority;
    timer->callback = callback;
    add(std::move(timer), paused);
    purge();
}

void Scheduler::unscheduleUpdateEntry(const void* target) {
    if (Timer* timer = find(target, nullptr, std::string(), true)) remove(*timer);
    purge();
}

void Scheduler::unscheduleAllForEntry(const void* target) {
    removeWhere([target](const Timer& timer) { return timer.target == target; });
}

void Scheduler::unscheduleAll() {
    removeWhere([](const Timer&) { return true; });
}

void Scheduler::setPaused(const void* target, bool paused) {
    // A target without entries has no state, so pausing it before anything is scheduled has no
    // effect.
    auto found = m_targets.find(target);
    if (found != m_targets.end()) found->second.paused = paused;
}

bool Scheduler::isEntryPaused(const void* target) const {
    auto found = m_targets.find(target);
    return found != m_targets.end() && found->second.paused;
}

void Scheduler::update(float dt) {
    m_updating = true;
    // Callbacks may insert into m_updates, which would invalidate an iterator over it, so the loop
    // runs over plain pointers. The flags are checked just before each call because an earlier
    // callback may have removed or paused a later entry.
    std::vector<Timer*> updates;
    for (const auto& timer : m_updates) updates.push_back(timer.get());
    for (Timer* timer : updates)
        if (!timer->removed && !timer->deferred && !isPaused(*timer)) fire(*timer, dt);

    // Taken after the updates have run, so it can include timers they added; the deferred flag
    // holds those back until the next step.
    std::vector<Timer*> timers;
    for (const auto& timer : m_timers) timers.push_back(timer.get());
    for (Timer* timer : timers)
        if (!timer->removed && !timer->deferred && !isPaused(*timer)) tick(*timer, dt);

    for (const auto& timer : m_updates) timer->deferred = false;
    for (const auto& timer : m_timers) timer->deferred = false;
    m_updating = false;
    purge();
}

void Scheduler::performFunctionInEngineThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queuedFunctions.push_back(std::move(function));
}

void Scheduler::runFunctionsQueuedForEngineThread() {
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // Swapping empties the queue and lets the functions run unlocked. One that queues another
        // doesn't deadlock, and the new one waits for the next call.
        functions.swap(m_queuedFunctions);
    }
    for (auto& function : functions) function();
}

std::size_t Scheduler::queuedFunctionCount() const {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queuedFunctions.size();
}

Scheduler::Timer* Scheduler::find(const void* target, MemberId member, const std::string& key,
                                  bool isUpdate) const {
    const auto& timers = isUpdate ? m_updates : m_timers;
    // Removed entries are passed over, so the same target and key can be scheduled again before
    // the old entry is purged.
    for (const auto& timer : timers)
        if (!timer->removed && timer->target == target && timer->member == member && timer->key == key)
            return timer.get();
    return nullptr;
}

void Scheduler::add(std::unique_ptr<Timer> timer, bool paused) {
    TargetState& state = m_targets[timer->target];
    // Only the target's first live entry sets the paused flag; later ones join the state already
    // there.
    if (state.entries++ == 0) state.paused = paused;
    timer->deferred = m_updating;
    if (!timer->isUpdate) {
        m_timers.push_back(std::move(timer));
        return;
    }
    int priority = timer->priority;
    // Going before the first greater priority keeps equal ones in scheduling order: a new 0 added
    // to -1, 0, 5 lands between 0 and 5.
    auto position =
        std::find_if(m_updates.begin(), m_updates.end(),
                     [priority](const std::unique_ptr<Timer>& other) { return other->priority > priority; });
    m_updates.insert(position, std::move(timer));
}

void Scheduler::restart(Timer& timer, float interval, unsigned int repeat, float delay) {
    timer.interval = std::max(0.0f, interval);
    timer.repeat = repeat;
    timer.forever = repeat == kRepeatForever;
    timer.delay = std::max(0.0f, delay);
    timer.useDelay = timer.delay > 0;
    timer.elapsed = 0;
    timer.timesExecuted = 0;
    timer.deferred = m_updating;
    ++timer.generation;
}

void Scheduler::remove(Timer& timer) {
    if (timer.removed) return;
    timer.removed = true;
    auto state = m_targets.find(timer.target);
    if (state != m_targets.end() && --state->second.entries == 0) m_targets.erase(state);
}

void Scheduler::removeWhere(const std::function<bool(const Timer&)>& condition) {
    for (const auto& timer : m_updates)
        if (condition(*timer)) remove(*timer);
    for (const auto& timer : m_timers)
        if (condition(*timer)) remove(*timer);
    purge();
}

void Scheduler::tick(Timer& timer, float dt) {
    timer.elapsed += dt;
    while (!timer.removed && !isPaused(timer)) {
        // A delay stands in for the first interval: with delay 2 and interval 1 the timer fires at
        // 2, 3 and 4.
        double due = timer.useDelay ? timer.delay : timer.interval;
        if (!timeReached(timer.elapsed, due)) return;
        unsigned int generation = timer.generation;
        fire(timer, static_cast<float>(due > 0 ? due : timer.elapsed));
        // The callback may have re-scheduled or removed this timer. Returning here leaves the
        // values set by restart untouched by the counting below.
        if (timer.generation != generation || timer.removed) return;
        timer.useDelay = false;
        // The first firing isn't counted as a repeat: with repeat 2 the count goes 1, 2, 3, and
        // the third firing removes the timer.
        if (!timer.forever && ++timer.timesExecuted > timer.repeat) {
            remove(timer);
            return;
        }
        if (timer.interval <= 0) {
            // Every-frame timers fire once a step.
            timer.elapsed = 0;
            return;
        }
        // The remainder carries over, so firings don't drift with the step length. With interval
        // 0.5, a first step of 1.2 fires twice and leaves about 0.2.
        timer.elapsed -= due;
    }
}

void Scheduler::fire(Timer& timer, float dt) {
    Timer* outer = m_firing;
    m_firing = &timer;
    timer.callback(dt);
    m_firing = outer;
    if (timer.replacement) timer.callback = std::move(timer.replacement);
    timer.replacement = nullptr;
}

// Removed timers are destroyed only once both lists are without them: a timer's callback
// may hold the last reference to a node, whose destructor unschedules its own timers.
void Scheduler::purge() {
    if (m_updating) return;
    std::vector<std::unique_ptr<Timer>> dropped;
    for (auto* timers : {&m_updates, &m_timers}) {
        // The partition is stable because list order is firing order. It also keeps the removed
        // timers intact at the end, ready to be moved out.
        auto kept =
            std::stable_partition(timers->begin(), timers->end(),
                                  [](const std::unique_ptr<Timer>& timer) { return !timer->removed; });
        std::move(kept, timers->end(), std::back_inserter(dropped));
        timers->erase(kept, timers->end());
    }
}

bool Scheduler::isPaused(const Timer& timer) const {
    auto found = m_targets.find(timer.target);
    return found != m_targets.end() && found->second.paused;
}

}  // namespace engine
