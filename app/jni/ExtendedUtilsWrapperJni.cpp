// The application's termination and the services' reload after a pause. Before the
// application exists they only trace.
#include <jni.h>

#include <functional>

#include "app/bridges/ApplicationServicesDelegate.h"
#include "app/jni/JavaCallback.h"
#include "engine/base/Application.h"
#include "kzs/diagnostics/Log.h"

namespace {
// Runs the call on the engine thread against the current application. The first check is made on
// the Java thread, so that nothing is queued before an application exists; the application is then
// looked up again inside the queued function, at the moment it is used.
void withDelegate(std::function<void(qxServices::ApplicationServicesDelegate&)> call) {
    if (!engine::Application::getInstance()) return;
    JavaCallback::onEngineThread([call] {
        auto* delegate =
            dynamic_cast<qxServices::ApplicationServicesDelegate*>(engine::Application::getInstance());
        // The cast goes sideways from Application to the services interface, so it gives null both
        // for no application and for one that does not implement the interface; the call is then
        // dropped.
        if (delegate) call(*delegate);
    });
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL
Java_com_quenlor_mobile_services_ExtendedUtilsWrapperJni_applicationWillTerminate(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    withDelegate(
        [](qxServices::ApplicationServicesDelegate& delegate) { delegate.applicationWillTerminate(); });
}

JNIEXPORT void JNICALL Java_com_quenlor_mobile_services_ExtendedUtilsWrapperJni_reloadServices(JNIEnv*,
                                                                                               jclass,
                                                                                               jint status) {
    JavaCallback callback(__func__);
    qxLog(kLogTrace, "QX", "status: %d", static_cast<int>(status));
    // The status is passed on as it came, captured by value; what each number means is decided by
    // the delegate.
    withDelegate([status](qxServices::ApplicationServicesDelegate& delegate) {
        delegate.reloadServicesIfNeeded(status);
    });
}

}  // extern "C"
