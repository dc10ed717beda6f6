#pragma once

#include <climits>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A member of a Ref-derived class called with the seconds since its previous call.
using SEL_SCHEDULE = void (Ref::*)(float);
using SchedulerCallback = std::function<void(float)>;

// Fires forever; otherwise `repeat` counts the firings after the first.
constexpr unsigned int kRepeatForever = UINT_MAX - 1;

// Timed callbacks of the engine thread, advanced by Director::step.
//
// A timer is known by its target and its selector (or its key). Scheduling it again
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

    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    // The selector is called on the target as its own type T, not through a Ref pointer,
    // which is undefined where T's Ref part does not start where T does.
    template <typename T>
    void schedule(void (T::*selector)(float), T* target, float interval, unsigned int repeat, float delay,
                  bool paused) {
        scheduleSelector(
            static_cast<SEL_SCHEDULE>(selector), target,
            [target, selector](float dt) { (target->*selector)(dt); }, interval, repeat, delay, paused);
    }
    template <typename T>
    void schedule(void (T::*selector)(float), T* target, float interval, bool paused) {
        schedule(selector, target, interval, kRepeatForever, 0, paused);
    }
    void schedule(const SchedulerCallback& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const SchedulerCallback& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const void* target) const;

    // Per-frame updates: lower priorities run first.
    template <typename T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdateCallback([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void scheduleUpdateCallback(const SchedulerCallback& callback, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    // A target's timers and update hold still while it is paused. The state belongs to
    // the target's entries: it is set by the first schedule and ends with the last unschedule.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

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

    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, const SchedulerCallback& call, float interval,
                          unsigned int repeat, float delay, bool paused);
    Timer* find(const void* target, SEL_SCHEDULE selector, const std::string& key, bool isUpdate) const;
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
