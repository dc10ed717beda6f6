#include "app/jni/LocalNotificationCallbacks.h"

#include "app/jni/JavaCallback.h"
#include "kzs/diagnostics/Log.h"

namespace {
// Read and written on the engine thread only.
LocalNotificationCallbacks::Tapped installedTapped;
LocalNotificationCallbacks::BeforeAppExit installedBeforeAppExit;

void noHandler(const char* callback) {
    qxLog(kLogTrace, "QX", "%s: no local-notification handler", callback);
}
}  // namespace

void LocalNotificationCallbacks::install(Tapped tapped, BeforeAppExit beforeAppExit) {
    installedTapped = std::move(tapped);
    installedBeforeAppExit = std::move(beforeAppExit);
}

void LocalNotificationCallbacks::deliverTapped(const std::string& id, const std::string& text,
                                               const std::string& extra, int state) {
    JavaCallback::onEngineThread([id, text, extra, state] {
        if (installedTapped)
            installedTapped(id, text, extra, state);
        else
            noHandler("notificationTapped");
    });
}

void LocalNotificationCallbacks::deliverBeforeAppExit() {
    JavaCallback::onEngineThread([] {
        if (installedBeforeAppExit)
            installedBeforeAppExit();
        else
            noHandler("beforeAppExit");
    });
}
