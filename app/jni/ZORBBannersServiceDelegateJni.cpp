// The Java banner service's events.
#include <jni.h>

#include "app/bridges/AdGeneratorService.h"
#include "app/jni/JavaCallback.h"

// Builds the symbol by which the Java runtime finds each method, so it must match the Java package
// and class name exactly.
#define BANNERS(method) Java_com_quenlor_mobile_services_ZORBBannersServiceDelegateJni_##method

extern "C" {

// Shown and hidden banners leave the layout alone and are only traced.
JNIEXPORT void JNICALL BANNERS(onBannerShown)(JNIEnv*, jclass) { JavaCallback callback(__func__); }

JNIEXPORT void JNICALL BANNERS(onBannerHidden)(JNIEnv*, jclass) { JavaCallback callback(__func__); }

JNIEXPORT void JNICALL BANNERS(onBannerFailed)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    // A failed banner asks for the view without ads, on the engine thread because that changes
    // what is on screen.
    JavaCallback::onEngineThread([] { qxServices::AdGeneratorService::instance()->viewWithoutAds(true); });
}

JNIEXPORT void JNICALL BANNERS(onBannerConfigurationUpdate)(JNIEnv*, jclass) {
    JavaCallback callback(__func__);
    JavaCallback::onEngineThread([] { qxServices::AdGeneratorService::instance()->configurationUpdate(); });
}

}  // extern "C"
