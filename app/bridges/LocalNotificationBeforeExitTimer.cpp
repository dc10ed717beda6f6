/*
 * Hops to the engine thread, starts a one-shot timer there and calls the framework's exit callback
 * when it fires. The timer object owns itself: it is created for one firing and gives up its
 * reference at the end of it.
 */
#include "app/bridges/LocalNotificationBeforeExitTimer.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "kzs/CMService.h"

namespace {
engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}  // namespace

void LocalNotificationBeforeExitTimer::scheduleFromAnyThread() {
    scheduler()->performFunctionInEngineThread([] { scheduleOnEngineThread(); });
}

void LocalNotificationBeforeExitTimer::scheduleOnEngineThread() {
    // Held by its pending timer until it fires.
    auto* timer = new LocalNotificationBeforeExitTimer();
    // No repeat is asked for, and 0.001 s is the delay before the single call.
    scheduler()->schedule(&LocalNotificationBeforeExitTimer::scheduleWakeUpNotifications, timer, 0, 0, 0.001f,
                          false);
}

void LocalNotificationBeforeExitTimer::scheduleWakeUpNotifications(float) {
    KZS::CMService::exitAppAfterCallback();
    // The timer is unscheduled before the release, which may free this object; nothing may touch
    // it afterwards.
    scheduler()->unscheduleAllForTarget(this);
    release();
}
