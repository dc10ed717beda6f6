#pragma once

#include "engine/base/Ref.h"

// Lets the framework finish its exit work on the engine thread when the Java side is about
// to close the application.
class LocalNotificationBeforeExitTimer : public engine::Ref {
public:
    // Safe from any thread: on the engine thread, a one-shot timer 0.001 s later calls
    // scheduleWakeUpNotifications.
    static void scheduleFromAnyThread();

    // Calls KZS::CMService::exitAppAfterCallback(); the timer then goes.
    void scheduleWakeUpNotifications(float dt);

private:
    static void scheduleOnEngineThread();
};
