/*
 * Passes a tapped notification to the shared handler, after turning the Java state number into a
 * known enum value, and starts the work due before the application exits through its timer.
 */
#include "app/jni/LocalNotificationCallbacks.h"

#include "app/bridges/LocalNotificationBeforeExitTimer.h"
#include "app/bridges/LocalNotificationHandler.h"
#include "kzs/diagnostics/Log.h"

namespace {

// The Java side's state is a number; one the game does not know is taken as unknown.
ILocalNotificationHandler::ApplicationState checkedState(int state) {
    // The test relies on Unknown being the lowest and Active the highest enum value; both ends are
    // accepted.
    if (state >= ILocalNotificationHandler::ApplicationStateUnknown &&
        state <= ILocalNotificationHandler::ApplicationStateActive)
        return static_cast<ILocalNotificationHandler::ApplicationState>(state);
    qxLog(kLogError, "QX", "Local notification tap with the unknown application state %d; taken as unknown",
          state);
    return ILocalNotificationHandler::ApplicationStateUnknown;
}

}  // namespace

void LocalNotificationCallbacks::deliverTapped(const std::string& id, const std::string& text,
                                               const std::string& extra, int state) {
    // The state is checked on the calling thread, so the handler receives only enum values within
    // the range.
    LocalNotificationHandler::sharedHandler()->handle(id, text, extra, checkedState(state));
}

void LocalNotificationCallbacks::deliverBeforeAppExit() {
    LocalNotificationBeforeExitTimer::scheduleFromAnyThread();
}
