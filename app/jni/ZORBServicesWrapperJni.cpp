// The publishing SDK's start: its configuration, its splash screen and its readiness.
#include <jni.h>

#include "app/GlobalConstants.h"
#include "app/jni/JavaCallback.h"
#include "kzs/NotificationCenter.h"
#include "kzs/services/SplashManager.h"

namespace gc = GlobalConstants;

// The prefix mirrors the Java package and class; a method whose pasted name differs from its Java
// declaration is not found at run time.
#define ZORB_SERVICES(method) Java_com_quenlor_mobile_services_ZORBServicesWrapperJni_##method

extern "C" {

JNIEXPORT void JNICALL ZORB_SERVICES(onConfigurationReady)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    // The spaces are part of the notification's name, so an observer has to use the same text.
    JavaCallback::postOnEngineThread("Configuration Is Ready");
}

JNIEXPORT void JNICALL ZORB_SERVICES(onSplashScreenDone)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    JavaCallback::onEngineThread([] { KZS::SplashManager::instance()->onSplashDidFinish(); });
}

JNIEXPORT void JNICALL ZORB_SERVICES(onSplashScreenAdded)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    JavaCallback::onEngineThread([] { KZS::SplashManager::instance()->onSplashWillShow(); });
}

JNIEXPORT void JNICALL ZORB_SERVICES(onZORBReady)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    JavaCallback::onEngineThread([] {
        // The flag is set before the post, so an observer of the notification already finds the
        // splash manager marked ready. Keeping both in one queued function preserves that order.
        KZS::SplashManager::instance()->setSDKReady(true);
        KZS::NotificationCenter::sharedNotificationCenter()->post(gc::Notifications::ZorbIsReady, nullptr);
    });
}

}  // extern "C"
