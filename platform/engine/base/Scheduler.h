#pragma once

#include <climits>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

using SchedulerCallback = std::function<void(float)>;

// Fires forever; otherwise `repeat` counts the firings after the first.
constexpr unsigned int kRepeatForever = UINT_MAX - 1;

// Timed callbacks of the engine thread, advanced by Director::step.
//
// A timer is known by its target and its selector (or its key). A target that is a Ref is
// known by its Ref part, so any typed pointer to the same object finds its timers, its update
// and its paused state; any other target by the pointer given. Scheduling it again
// updates interval, repeat and delay and restarts its count. Per-frame updates run first,
// by priority, then timers in the order they were first scheduled. Anything scheduled or
// re-scheduled while a step runs starts counting with the next step. A step long enough
// for several firings fires them all. Targets are not retained: a target unschedules
// itself before it goes (nodes do so on cleanup and destruction).
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A member timer is known by the member and the target. The member is called on the target
    // as its own type T.
    template <typename T, typename U>
    void schedule(void (T::*selector)(float), U* target, float interval, unsigned int repeat, float delay,
                  bool paused) {
        T* typed = target;
        scheduleMember(
            memberId(selector), typed, [typed, selector](float dt) { (typed->*selector)(dt); }, interval,
            repeat, delay, paused);
    }
    template <typename T, typename U>
    void schedule(void (T::*selector)(float), U* target, float interval, bool paused) {
        schedule(selector, target, interval, kRepeatForever, 0, paused);
    }
    template <typename T, typename U>
    void unschedule(void (T::*selector)(float), U* target) {
        const T* typed = target;
        unscheduleMember(memberId(selector), typed);
    }
    template <typename T, typename U>
    bool isScheduled(void (T::*selector)(float), const U* target) const {
        const T* typed = target;
        return isMemberScheduled(memberId(selector), typed);
    }
    template <typename T>
    void schedule(const SchedulerCallback& callback, T* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key) {
        scheduleKeyed(callback, entryOf(target), interval, repeat, delay, paused, key);
    }
    template <typename T>
    void schedule(const SchedulerCallback& callback, T* target, float interval, bool paused,
                  const std::string& key) {
        schedule(callback, target, interval, kRepeatForever, 0, paused, key);
    }
    template <typename T>
    void unschedule(const std::string& key, T* target) {
        unscheduleKeyed(key, entryOf(target));
    }
    template <typename T>
    bool isScheduled(const std::string& key, const T* target) const {
        return isKeyScheduled(key, entryOf(target));
    }

    // Per-frame updates: lower priorities run first.
    template <typename T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdateCallback([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    template <typename T>
    void scheduleUpdateCallback(const SchedulerCallback& callback, T* target, int priority, bool paused) {
        scheduleUpdateEntry(callback, entryOf(target), priority, paused);
    }
    template <typename T>
    void unscheduleUpdate(T* target) {
        unscheduleUpdateEntry(entryOf(target));
    }

    template <typename T>
    void unscheduleAllForTarget(T* target) {
        unscheduleAllForEntry(entryOf(target));
    }
    void unscheduleAll();

    // A target's timers and update hold still while it is paused. The state belongs to
    // the target's entries: it is set by the first schedule and ends with the last unschedule.
    template <typename T>
    void pauseTarget(T* target) {
        setPaused(entryOf(target), true);
    }
    template <typename T>
    void resumeTarget(T* target) {
        setPaused(entryOf(target), false);
    }
    template <typename T>
    bool isTargetPaused(const T* target) const {
        return isEntryPaused(entryOf(target));
    }

    void update(float dt);

    // Safe from any thread: the function runs on the engine thread at the start of the
    // next Director::step.
    void performFunctionInEngineThread(std::function<void()> function);
    void runFunctionsQueuedForEngineThread();
    std::size_t queuedFunctionCount() const;

private:
    struct Timer;
    struct TargetState {
        std::size_t entries = 0;
        bool paused = false;
    };

    // Only compared, never called: the call goes through the typed member.
    using MemberId = void (Ref::*)(float);
    template <typename T>
    static MemberId memberId(void (T::*selector)(float)) {
        return static_cast<MemberId>(selector);
    }
    // Where a target's entries are kept.
    template <typename T>
    static const void* entryOf(const T* target) {
        if constexpr (std::is_base_of_v<Ref, T>)
            return static_cast<const Ref*>(target);
        else
            return target;
    }
    void scheduleMember(MemberId member, const Ref* target, const SchedulerCallback& call, float interval,
                        unsigned int repeat, float delay, bool paused);
    void unscheduleMember(MemberId member, const Ref* target);
    bool isMemberScheduled(MemberId member, const Ref* target) const;
    void scheduleKeyed(const SchedulerCallback& callback, const void* target, float interval,
                       unsigned int repeat, float delay, bool paused, const std::string& key);
    void unscheduleKeyed(const std::string& key, const void* target);
    bool isKeyScheduled(const std::string& key, const void* target) const;
    void scheduleUpdateEntry(const SchedulerCallback& callback, const void* target, int priority,
                             bool paused);
    void unscheduleUpdateEntry(const void* target);
    void unscheduleAllForEntry(const void* target);
    void setPaused(const void* target, bool paused);
    bool isEntryPaused(const void* target) const;
    Timer* find(const void* target, MemberId member, const std::string& key, bool isUpdate) const;
    void add(std::unique_ptr<Timer> timer, bool paused);
    void restart(Timer& timer, float interval, unsigned int repeat, float delay);
    void remove(Timer& timer);
    void removeWhere(const std::function<bool(const Timer&)>& condition);
    void tick(Timer& timer, float dt);
    void fire(Timer& timer, float dt);
    void purge();
    bool isPaused(const Timer& timer) const;

    std::vector<std::unique_ptr<Timer>> m_updates;
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::unordered_map<const void*, TargetState> m_targets;
    bool m_updating = false;
    Timer* m_firing = nullptr;

    mutable std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queuedFunctions;
};

}  // namespace engine
